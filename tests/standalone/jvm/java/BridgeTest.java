import com.brenvolta.vh.Achievement;
import com.brenvolta.vh.varnhollow;

/** Loads the library as the Android shell does, and calls across in both directions. */
public class BridgeTest {
    static native String callEveryKind();
    static native String callWhatFails();
    static native int callFromANativeThread();
    static native String receiveCallback();

    static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError(expected + " != " + actual);
    }

    public static void main(String[] libraries) throws InterruptedException {
        for (String library : libraries) System.load(library);

        expect("2 1 용사 🛡", callEveryKind());
        expect("7,Zoë 🐉,99,bad \uFFFD,12,-1", varnhollow.entered);
        expect("01_1_cn=0.25", Achievement.reported);

        expect("", callWhatFails());
        expect(2, callFromANativeThread());

        Thread store = new Thread(
            () -> new varnhollow().nativePushCallbackMsg("purchase_brisven", "success 💎", null));
        store.start();
        store.join();
        expect("success 💎|", receiveCallback());
    }
}
