/*
 * Checks the scene tree: transforms, inherited tint, drawing order, and entering, leaving and
 * dying. Stage supplies the scene, the director's clock and a shared log; Probe nodes write to
 * that log, and takeLog returns the entries as one line and empties it. Several tests therefore
 * call it once before the part that they measure, to drop the entries made while the tree was
 * built.
 */
#include <numeric>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/stage.h"
#include "support/expected_error.h"
#include "support/gl_context.h"

namespace engine {
namespace {

using NodeTest = Stage;

/// Logs its hooks, and runs the test's own code in them.
struct Probe : Node {
    // Takes the arguments that create passes on. The log is borrowed and must outlive the node.
    bool init(std::vector<std::string>& events, const char* label) {
        log = &events;
        name = label;
        return true;
    }

    // The hook runs after the node itself has entered but while its parent may still be going
    // through its children, which lets a test change that list in mid walk.
    void onEnter() override {
        log->push_back("+" + name);
        Node::onEnter();
        afterEnter();
    }

    void onExit() override {
        log->push_back("-" + name);
        // Runs before the base class takes the node out, so the test's code meets a node that is
        // still leaving.
        beforeExit();
        Node::onExit();
    }

    void draw(Renderer&, const Affine&) override { log->push_back(name); }

    std::vector<std::string>* log = nullptr;
    std::string name;
    Callback<void()> afterEnter;
    Callback<void()> beforeExit;
};

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor) {
    Node* parent = add();
    parent->setPosition(100, 100);
    parent->setScale(2);

    Node* node = create<Node>();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(50, 0);
    node->setRotation(90);
    parent->addChild(node);

    // The point lies 20 to the right of the anchor at (20, 10). A clockwise quarter turn puts it
    // 20 below, at (50, -20) in the parent, and the parent makes that 100 + 2 x 50 = 200 and 100 -
    // 2 x 20 = 60.
    EXPECT_THAT(node->convertToWorldSpace({40, 10}), IsAt(200, 60));
    EXPECT_THAT(node->convertToNodeSpace({200, 60}), IsAt(40, 10));
    // The box is in the parent's space: turned, 40 by 20 becomes 20 by 40 around (50, 0).
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(40, -20));

    node->setRotation(0);
    node->setRotationY(180);
    // Half a turn about the vertical axis mirrors x alone: (20, 10) from the anchor becomes (-20,
    // 10), or (30, 10) in the parent.
    EXPECT_THAT(node->convertToWorldSpace({40, 20}), IsAt(160, 120));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    Layer* layer = add<Layer>();
    layer->setPosition(10, 20);
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(10, 20));

    layer->setScale(0.5f);
    // The centre of the 960 by 640 layer stays put, so the corner moves in by a quarter of each
    // side: 10 + 240 and 20 + 160.
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(250, 180));
}

TEST_F(NodeTest, TransformIgnoresAnOverriddenScaleGetter) {
    struct Fibber : Node {
        float getScale() const override { return 7; }
    };
    EXPECT_THAT(add<Fibber>()->convertToWorldSpace({1, 1}), IsAt(1, 1));
}

TEST_F(NodeTest, TintCascadesOnlyThroughParentsThatPassItOn) {
    Node* top = add();
    Node* middle = create<Node>();
    Node* leaf = create<Node>();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setOpacity(128);
    top->setColor(kRed);
    leaf->setOpacity(128);

    top->setCascadeOpacityEnabled(true);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    // The leaf still shows its own 128, because its parent does not pass opacity on yet. Once it
    // does, the two multiply: 128 x 128 / 255 is about 64.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);

    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(middle->getDisplayedColor(), kWhite);

    top->setCascadeColorEnabled(true);
    EXPECT_EQ(middle->getDisplayedColor(), kRed);
}

TEST_F(NodeTest, DrawsByZThenInsertion) {
    vh::test::useOffscreenGl();
    Probe* parent = add<Probe>(log, "parent");
    Probe* early = create<Probe>(log, "early");
    Probe* hidden = create<Probe>(log, "hidden");
    early->setZOrder(5);
    hidden->setVisible(false);
    parent->addChild(early);
    parent->addChild(create<Probe>(log, "a"));
    parent->addChild(create<Probe>(log, "behind"), -1);
    parent->addChild(create<Probe>(log, "b"));
    parent->addChild(hidden);
    takeLog();

    director.step(kFrame);
    EXPECT_EQ(takeLog(), "behind parent a b early");

    early->setZOrder(0);
    director.step(kFrame);
    // Among equals the order of adding decides, and early was added first, although it got this z
    // last.
    EXPECT_EQ(takeLog(), "behind parent early a b");
}

/// Whole reversals take the full sort, a single move the quick one: both must draw the same order.
TEST_F(NodeTest, DrawsByZHoweverFarTheChildrenHaveMoved) {
    vh::test::useOffscreenGl();
    Probe* parent = add<Probe>(log, "parent");
    std::vector<Probe*> children;
    for (int i = 0; i < 40; ++i) {
        children.push_back(create<Probe>(log, std::to_string(i).c_str()));
        parent->addChild(children.back(), 40 - i);
    }
    // Builds the expected log; `behind` is the number of children drawn before the parent.
    const auto drawn = [&](std::vector<int> order, size_t behind) {
        std::string text;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i == behind) text += "parent ";
            text += std::to_string(order[i]) + " ";
        }
        if (behind == order.size()) text += "parent ";
        text.pop_back();
        return text;
    };
    takeLog();

    std::vector<int> order(40);
    std::iota(order.rbegin(), order.rend(), 0);
    director.step(kFrame);
    EXPECT_EQ(takeLog(), drawn(order, 0));

    for (Probe* child : children) child->setZOrder(0);
    std::iota(order.begin(), order.end(), 0);
    director.step(kFrame);
    EXPECT_EQ(takeLog(), drawn(order, 0));

    children[5]->setZOrder(-1);
    children[30]->setZOrder(-2);
    // The higher index goes first, since erasing 5 would shift 30 to 29.
    order.erase(order.begin() + 30);
    order.erase(order.begin() + 5);
    order.insert(order.begin(), {30, 5});
    director.step(kFrame);
    EXPECT_EQ(takeLog(), drawn(order, 2));
}

TEST_F(NodeTest, ChildrenAddedOrRemovedDuringEntryEnterOnceOrNever) {
    Probe* parent = create<Probe>(log, "parent");
    Probe* first = create<Probe>(log, "first");
    Probe* doomed = create<Probe>(log, "doomed");
    parent->addChild(first);
    parent->addChild(doomed);
    first->afterEnter = {this, [&] {
                             parent->addChild(create<Probe>(log, "late"));
                             doomed->removeFromParent();
                         }};

    scene()->addChild(parent);
    EXPECT_EQ(takeLog(), "+parent +first +late");
}

TEST_F(NodeTest, MayRemoveItselfWhileItExits) {
    Probe* node = add<Probe>(log, "node");
    node->beforeExit = {node, [node] { node->removeFromParent(); }};
    const WeakPtr<Node> watch = node;
    // Ends the frame in which the node was created, so that the scene is its last owner and the
    // removal below can destroy it.
    step();

    node->removeFromParent();
    EXPECT_EQ(takeLog(), "+node -node");
    EXPECT_FALSE(watch);
}

TEST_F(NodeTest, DyingParentLetsGoOfSurvivingChildren) {
    const RefPtr<Node> child = create<Node>();
    // Nothing holds the parent, so it dies with the frame, and the child must not be left pointing
    // at it.
    create<Node>()->addChild(child);
    step();
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, DetachedNodeCarriesOnInAnotherSceneUnlessCleanedUp) {
    for (const bool cleanUp : {false, true}) {
        const RefPtr<Node> node = add();
        node->runAction(moveTo(1, {100, 0}));
        node->scheduleOnce("ring", note<void(float)>("ring"), 1);
        step(0.5f);

        // Half of the move and of the timer is done at this point. Without cleanup both pause
        // while the node is detached and finish in the new scene after another half second; with
        // cleanup both are dropped and the node stays at 50.
        node->removeFromParent(cleanUp);
        director.replaceScene(create<Scene>());
        step(5);
        EXPECT_EQ(node->getPositionX(), 50);

        scene()->addChild(node);
        step(0.5f);
        EXPECT_EQ(node->getPositionX(), cleanUp ? 50 : 100);
        EXPECT_EQ(takeLog(), cleanUp ? "" : "ring");
    }
}

TEST_F(NodeTest, RefusesAChildThatHasAParent) {
    const vh::test::ExpectedError guard("already has a parent");
    Node* other = add();
    other->addChild(add());
    EXPECT_EQ(other->getChildrenCount(), 0);
}

}  // namespace
}  // namespace engine
