package com.quillmarsh.android;

import java.io.IOException;
import java.io.InputStream;

/** Native code looks classes up through the loader of the method that it runs in. */
final class Isolation {
    static native void run();

    /** A copy of this class whose loader knows none of the doubles. */
    static Class<?> copy() throws IOException {
        try (InputStream file = Isolation.class.getResourceAsStream("Isolation.class")) {
            byte[] code = file.readAllBytes();
            return new ClassLoader(null) {
                Class<?> define() { return defineClass(null, code, 0, code.length); }
            }.define();
        }
    }
}
