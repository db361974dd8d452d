package com.brenlow.native_ar;

import android.content.Intent;
import journal.Journal;

public class ConfigurableScenicPlayerActivity {
    public ConfigurableScenicPlayerActivity() {
        Journal.add("new activity");
    }

    public static void scenicReady() {
        Journal.add("scenicReady");
    }

    public ClassLoader getClassLoader() {
        return getClass().getClassLoader();
    }

    public String getPackageName() {
        return "com.example.newsroom";
    }

    public void startActivity(Intent intent) {
        Journal.add("start " + intent);
    }
}
