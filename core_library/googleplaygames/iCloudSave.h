#pragma once

#include <string>

namespace com::tamblix::iCloud {

// The cloud text store of the iCloud storage. There is no such store on this platform: it holds nothing.
class iCloudSave {
public:
    static std::string getData() { return "{}"; }
    static void setData(const std::string& /*inData*/) {}
    static void test();
};

}  // namespace com::tamblix::iCloud
