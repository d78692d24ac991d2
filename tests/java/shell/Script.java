package com.quillmarsh.android;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.stream.Collectors;

/** Notes the calls of the doubles, as "method(first|second)", and holds the answers that a test gave them. */
final class Script {
    /** The answer that makes a method throw. */
    private static final String THROW = "throw";

    private static final StringBuilder calls = new StringBuilder();
    private static final Map<String, String> answers = new HashMap<>();

    /** Sets the answer for all calls of a method, or for one call with its arguments. */
    static void answer(String methodOrCall, String value) { answers.put(methodOrCall, value); }

    static void forgetAnswers() { answers.clear(); }

    /** The calls since the last time, one on each line. */
    static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** Notes a call of the method that called this one, and gives its answer or null. */
    static String note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        String call = Arrays.stream(arguments).map(Script::show).collect(Collectors.joining("|", method + "(", ")"));
        calls.append(calls.length() > 0 ? "\n" : "").append(call);
        String answer = answers.getOrDefault(call, answers.get(method));
        if (THROW.equals(answer)) throw new IllegalStateException(call);
        return answer;
    }

    private static String show(Object argument) { return argument == null ? "<null>" : argument.toString(); }

    static boolean asBoolean(String answer) { return Boolean.parseBoolean(answer); }

    static double asNumber(String answer) { return answer == null ? 0 : Double.parseDouble(answer); }

    /** The UTF-16 units of a text in hex, and the other way round: what a text is on this side. */
    static String unitsOf(String text) {
        return text.chars().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    static String textOf(String units) {
        StringBuilder text = new StringBuilder();
        for (String unit : units.split(" ")) text.append((char) Integer.parseInt(unit, 16));
        return text.toString();
    }

    static {
        // Only a library that the VM itself has loaded gets JNI_OnLoad and has its natives found.
        System.loadLibrary("kestrova");
    }
}
