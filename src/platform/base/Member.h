#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DisplayState.h"

namespace platform {

class MemberTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A container as the target of a layout import: its fields, by the names of the layout's members.
class MemberOwner {
public:
    bool declaresMember(std::string_view name) const;
    std::vector<std::string_view> declaredMemberNames() const;
    // The first declared field in which nothing has been stored.
    std::optional<std::string_view> firstEmptyMember() const;

    // Stores the object in the declared field of that name, or else among the extra members of an
    // open owner; otherwise does nothing. Throws MemberTypeError when the field is of another kind.
    void storeMember(std::string_view name, const std::shared_ptr<DisplayState>& object);

    // An open owner also keeps members that it does not declare.
    bool isOpen() const { return open; }
    void setOpen(bool value) { open = value; }
    std::shared_ptr<DisplayState> extraMember(std::string_view name) const;

private:
    template <class T>
    friend class Member;

    struct Field {
        std::string_view name;
        void* member;
        bool (*assign)(void* member, const std::shared_ptr<DisplayState>& object);
        bool filled = false;
    };

    std::vector<Field> fields;
    std::map<std::string, std::shared_ptr<DisplayState>, std::less<>> extras;
    bool open = false;
};

// A field that a layout import fills, declared in one line:
//     platform::Member<gpu::Image> btnStart{*this, "btnStart"};
// It must live as long as imports into its owner are made; the name must be a literal.
template <class T>
class Member : public std::shared_ptr<T> {
public:
    Member(MemberOwner& owner, std::string_view name) {
        owner.fields.push_back({name, this, &assign});
    }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

private:
    static bool assign(void* member, const std::shared_ptr<DisplayState>& object) {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) return false;
        static_cast<Member*>(member)->swap(typed);
        return true;
    }
};

}  // namespace platform
