/*
 * Matches objects to a container's fields by name. Each Member adds its name, address and assign
 * function to the list on construction, and storeMember later looks the name up and lets that
 * function check the type.
 */
#include "platform/base/Member.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace platform {

bool MemberOwner::declaresMember(std::string_view name) const {
    return std::ranges::find(fields, name, &Field::name) != fields.end();
}

std::vector<std::string_view> MemberOwner::declaredMemberNames() const {
    std::vector<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.name);
    return names;
}

std::optional<std::string_view> MemberOwner::firstEmptyMember() const {
    // The list is in order of construction, so the first unfilled field declared is reported.
    const auto field = std::ranges::find(fields, false, &Field::filled);
    return field == fields.end() ? std::nullopt : std::optional(field->name);
}

void MemberOwner::storeMember(std::string_view name, const std::shared_ptr<DisplayState>& object) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) {
        // A later object of the same name replaces the earlier extra.
        if (open) extras[std::string(name)] = object;
    } else if (field->assign(field->member, object)) {
        field->filled = true;
    } else {
        // A null object ends here too, since its cast gives null; the field keeps what it held.
        throw MemberTypeError(concat("member \"", name, "\" is not of the kind its field takes"));
    }
}

std::shared_ptr<DisplayState> MemberOwner::extraMember(std::string_view name) const {
    const auto found = extras.find(name);
    return found == extras.end() ? nullptr : found->second;
}

}  // namespace platform
