/*
 * Checks what the renderer puts on the screen and how few draw calls it takes. Some tests place
 * nodes on the stage and use look, which returns the frame as letters; others drive the renderer
 * directly between beginFrame and endFrame and then read the pixels back. Pictures and call counts
 * are asserted together where quads are merged, because merging must not change which quad lies on
 * top. The last tests draw into render textures, whose begin and end enclose their own drawing.
 */
#include "drawing_fixture.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/render_texture.h"
#include "support/expected_error.h"

namespace engine {
namespace {

constexpr Color4 kSolidRed{255, 0, 0, 255};
constexpr Color4 kSolidGreen{0, 255, 0, 255};
constexpr Color4 kSolidBlue{0, 0, 255, 255};

using RendererTest = DrawingTest;

TEST_F(RendererTest, MergesNeighboursOfOneMaterialAndKeepsTheirOrder) {
    Texture* sheet = sharpTexture({"RRRG", "RRRG", "RRRG"});
    place(create<Sprite>(sheet, Rect(0, 0, 2, 1)));
    auto* middle = place(create<Sprite>(sheet, Rect(3, 0, 1, 1)), {1, 0});
    place(create<NineSlice>(create<SpriteFrame>(sheet, Rect(0, 0, 3, 3))), {2, 0});

    // The first sprite covers columns 0 and 1, so the green at 1 shows that quads within one call
    // keep their order.
    EXPECT_EQ(look(5, 1), Sketch{"RGRRR"});
    EXPECT_EQ(renderer.getDrawCalls(), 1);

    // The board lies beside the additive picture, not under it, so it joins the first call.
    middle->setBlendFunc(kBlendAdditive);
    // Adding green to the red beneath it gives yellow.
    EXPECT_EQ(look(5, 1), Sketch{"RYRRR"});
    EXPECT_EQ(renderer.getDrawCalls(), 2);
}

TEST_F(RendererTest, JoinsAnEarlierCallOfItsMaterialOnlyOverWhatItDoesNotCover) {
    Texture* red = sharpTexture({"R"});
    Texture* green = sharpTexture({"G"});
    place(create<Sprite>(red));
    place(create<Sprite>(green), {1, 0});
    auto* last = place(create<Sprite>(red), {2, 0});
    EXPECT_EQ(look(3, 1), Sketch{"RGR"});
    EXPECT_EQ(renderer.getDrawCalls(), 2);

    // At x = 1 the last red covers the green. Joining the first call would put it underneath, so
    // it needs a third.
    last->setPositionX(1);
    EXPECT_EQ(look(3, 1), Sketch{"RR."});
    EXPECT_EQ(renderer.getDrawCalls(), 3);
}

TEST_F(RendererTest, JoinsAnEarlierCallPastTheGapsBetweenThePiecesOfTheCallsSince) {
    Texture* red = sharpTexture({"R"});
    Texture* green = sharpTexture({"G"});
    place(create<Sprite>(green), {1, 0});
    place(create<Sprite>(red));
    place(create<Sprite>(red), {2, 0});

    // The reds lie on either side of the green, not over it, so a second green joins the first.
    place(create<Sprite>(green), {1, 0})->setColor(kBlack);
    // The black tint makes the second green visible as a dark pixel, which proves that it is drawn
    // after the first although both share a call. A single box around both reds would span 0 to 3
    // and wrongly count as covering x = 1.
    EXPECT_EQ(look(3, 1), Sketch{"R.R"});
    EXPECT_EQ(renderer.getDrawCalls(), 2);
}

TEST_F(RendererTest, RowsOfALayeredListShareOneCallForEachLayer) {
    // Each row is a board, a frame over it and a sign over the frame; board and sign share a sheet.
    Texture* sheet = sharpTexture({"RB"});
    Texture* frame = sharpTexture({"G"});
    for (int row = 0; row < 3; ++row) {
        place(create<Sprite>(sheet, Rect(0, 0, 1, 1)), {0, static_cast<float>(row)});
        place(create<Sprite>(frame), {0, static_cast<float>(row)});
        place(create<Sprite>(sheet, Rect(1, 0, 1, 1)), {0, static_cast<float>(row)});
    }

    EXPECT_EQ(look(1, 3), (Sketch{"B", "B", "B"}));
    // Nine sprites take three calls only if the board of a later row joins the first call, not the
    // signs' call. In the signs' call it would come after the frames, and its own frame would then
    // need a further call on top.
    EXPECT_EQ(renderer.getDrawCalls(), 3);
}

TEST_F(RendererTest, DrawsMoreQuadsThanOneCallHolds) {
    renderer.beginFrame({0, 0, 2, 1}, {2, 1});
    // All 20001 quads look alike to the merging, so the second call can come only from the first
    // one being full. The green quad is the last and shows that the overflow is still drawn.
    for (int i = 0; i < 20000; ++i) renderer.fillRect({0, 0, 1, 1}, kSolidRed, {});
    renderer.fillRect({1, 0, 1, 1}, kSolidGreen, {});
    renderer.endFrame();

    EXPECT_EQ(sketchOf(renderer.readFramePixels()), Sketch{"RG"});
    EXPECT_EQ(renderer.getDrawCalls(), 2);
}

TEST_F(RendererTest, TintsAndFadesOverWhatIsUnderneath) {
    place(create<ColorLayer>(kSolidBlue, Size(2, 1)));
    place(create<ColorLayer>(Color4{255, 0, 0, 128}, Size(1, 1)));
    auto* sprite = place(create<Sprite>(sharpTexture({"W"})), {1, 0});
    sprite->setColor(kRed);
    sprite->setOpacity(128);

    const Image frame = render(2, 1);
    // Both pixels must match, the left faded by the alpha of its colour and the right by the
    // sprite's opacity: red is 255 * 128 / 255 = 128, and blue keeps 255 * 127 / 255 = 127.
    for (const Color4 pixel : frame.getPixels()) {
        EXPECT_NEAR(pixel.r, 128, 1);
        EXPECT_EQ(pixel.g, 0);
        EXPECT_NEAR(pixel.b, 127, 1);
    }
}

TEST_F(RendererTest, ClipsNestAndFollowTheViewport) {
    const Rect everything(-10, -10, 30, 30);
    // Four units span 8 pixels, so one unit is 2 pixels, and clips are given in units. The first
    // clip covers x from 1 to 3, which is columns 2 to 5 of the viewport.
    renderer.beginFrame({7, 3, 8, 4}, {4, 2});
    renderer.pushClip({1, 0, 2, 2});
    renderer.fillRect(everything, kSolidRed, {});

    // A nested clip is cut to the one around it: x from 2 to 3 and y from 1 to 2 remain, so green
    // fills only the upper two rows.
    renderer.pushClip({2, 1, 9, 9});
    renderer.fillRect(everything, kSolidGreen, {});
    // This meets the outer clips nowhere. An empty result must block all drawing, not lift the
    // clipping, so no blue appears here.
    renderer.pushClip({0, 0, 1, 1});
    renderer.fillRect(everything, kSolidBlue, {});
    renderer.popClip();
    renderer.popClip();

    renderer.popClip();
    // x = 3 lies outside the first clip, so this blue shows that the last pop restored the whole
    // viewport.
    renderer.fillRect({3, 0, 1, 1}, kSolidBlue, {});
    renderer.endFrame();

    EXPECT_EQ(sketchOf(renderer.readFramePixels()),
              (Sketch{"..RRGG..", "..RRGG..", "..RRRRBB", "..RRRRBB"}));
}

TEST_F(RendererTest, OutlinesKeepTheirWidthAtAnyScale) {
    const Vec2 corners[] = {{0.5f, 0.5f}, {2.5f, 0.5f}};
    renderer.beginFrame({0, 0, 6, 3}, {6, 3});
    // Scaling moves the ends to (1, 1) and (5, 1), but the width stays 2 instead of doubling to 4,
    // so the line fills two rows.
    renderer.drawOutline(corners, 2, kSolidGreen, Affine::scaling(2, 2));
    renderer.endFrame();

    EXPECT_EQ(sketchOf(renderer.readFramePixels()), (Sketch{"......", ".GGGG.", ".GGGG."}));
}

TEST_F(RendererTest, CustomShadersRunAndBrokenOnesDrawNothing) {
    auto* sprite = place(create<Sprite>(sharpTexture({"RG"})));
    sprite->setShader(
        create<Shader>("void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"));
    // The shader swaps red and blue, so R turns to B and G stays.
    EXPECT_EQ(look(2, 1), Sketch{"BG"});

    const vh::test::ExpectedError error("shader does not compile");
    sprite->setShader(create<Shader>("nonsense"));
    EXPECT_EQ(look(2, 1), Sketch{".."});
}

TEST_F(RendererTest, RenderTextureIsRedrawnInTheMiddleOfAClippedFrame) {
    RefPtr<RenderTexture> canvas = create<RenderTexture>(Size(2, 2));
    // A render texture is placed by its centre, so this one covers 0 to 2 on both axes.
    canvas->setPosition(1, 1);
    canvas->begin(renderer, kSolidRed);
    canvas->end(renderer);

    renderer.beginFrame({0, 0, 6, 2}, {6, 2});
    renderer.pushClip({1, 0, 4, 2});
    canvas->visit(renderer, {});

    // Without a colour, begin keeps the red already there. The frame's clip starts at x = 1, yet
    // the green at x = 0 of the canvas must appear, so that clip may not reach into the canvas.
    canvas->begin(renderer);
    renderer.pushClip({0, 1, 1, 1});
    renderer.fillRect({0, 0, 2, 2}, kSolidGreen, {});
    renderer.popClip();
    canvas->end(renderer);

    canvas->visit(renderer, Affine::translation({2, 0}));
    // The frame's clip is in force again after end and stops this at x = 5.
    renderer.fillRect({4, 0, 2, 2}, kSolidBlue, {});
    renderer.popClip();
    renderer.endFrame();

    EXPECT_EQ(sketchOf(renderer.readFramePixels()), (Sketch{".RGRB.", ".RRRB."}));
}

TEST_F(RendererTest, HolesCutIntoARenderTextureLetTheSceneThrough) {
    place(create<ColorLayer>(kSolidGreen, Size(2, 1)));
    auto* cover = place(create<RenderTexture>(Size(2, 1)), {1, 0.5f});
    // The cover adds no colour of its own and multiplies the scene by 1 minus its alpha: opaque
    // parts black it out and holes leave it as it is.
    cover->getSprite()->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});

    auto* hole = create<Sprite>(sharpTexture({"W "}));
    hole->setAnchorPoint({});
    // This multiplies the canvas by the sprite's texels. White keeps the left pixel opaque, and
    // the clear texel takes the right one to alpha 0, where the green shows.
    hole->setBlendFunc({BlendFactor::Zero, BlendFactor::SrcColor});
    cover->begin(renderer, Color4{});
    hole->visit(renderer, {});
    cover->end(renderer);

    EXPECT_EQ(look(2, 1), Sketch{".G"});
}

TEST_F(RendererTest, WithoutRasterisingTheScreenStaysButRenderTexturesCatchUp) {
    auto* canvas = place(create<RenderTexture>(Size(2, 1)), {1, 0.5f});
    auto* copy = place(create<RenderTexture>(Size(2, 1)), {3, 0.5f});
    ASSERT_EQ(look(4, 1), Sketch{"...."});

    renderer.setRasterising(false);
    canvas->begin(renderer, kSolidRed);
    canvas->end(renderer);
    // The copy is taken while the canvas is red. Catching up must keep this order, or the copy
    // would show the later blue and green.
    copy->begin(renderer);
    canvas->visit(renderer, {});
    copy->end(renderer);

    canvas->begin(renderer, kSolidBlue);
    canvas->end(renderer);
    canvas->begin(renderer);
    renderer.fillRect({0, 0, 1, 1}, kSolidGreen, {});
    canvas->end(renderer);

    // The screen keeps the blank frame of the first look, though draw calls are still counted.
    EXPECT_EQ(look(4, 1), Sketch{"...."});
    EXPECT_EQ(renderer.getDrawCalls(), 2);

    renderer.setRasterising(true);
    EXPECT_EQ(look(4, 1), Sketch{"GBRR"});
}

}  // namespace
}  // namespace engine
