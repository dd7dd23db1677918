/*
 * Round-trips the order form's fields through memory, then reads hand-made bytes to cover content
 * the writer itself would not produce. Each field's text carries its own number, so a shifted line
 * shows up as a wrong number.
 */
#include "vehicles/lookup/personal_data_file.h"

#include <gtest/gtest.h>

#include "core/case_file.h"

namespace molvane {
namespace {

TEST(PersonalDataFileTest, PaymentSecretsAreNeverWrittenOrRead) {
    OrderFields f;
    for (int i = 1; i <= OrderFieldCount; ++i) f[std::size_t(i)] = "F" + QString::number(i);
    f[2] = "12 Main St, Suite 4";
    CaseWriter w;
    WritePersonalData(w, f);
    const QString text = w.content();
    // Eighteen line ends show that the three withheld fields still hold their places.
    EXPECT_EQ(text.count("\r\n"), 18);
    EXPECT_FALSE(text.contains("F13"));
    EXPECT_FALSE(text.contains("F15"));
    EXPECT_FALSE(text.contains("F16"));
    const PersonalData back = ReadPersonalData(w.bytes());
    EXPECT_EQ(back.fieldsRead, 18);
    EXPECT_EQ(back.fields[2], "12 Main St, Suite 4");  // commas stay in their field
    EXPECT_EQ(back.fields[14], "F14");
    EXPECT_EQ(back.fields[18], "F18");

    // An older file with a card number, expiry and signature: not taken in.
    QByteArray old;
    for (int i = 1; i <= 18; ++i) old += "L" + QByteArray::number(i) + "\r\n";
    const PersonalData o = ReadPersonalData(old);
    // Fields 12 and 17 on either side of the dropped ones prove that skipping does not move the
    // later lines.
    EXPECT_EQ(o.fields[12], "L12");
    EXPECT_EQ(o.fields[13], "");
    EXPECT_EQ(o.fields[15], "");
    EXPECT_EQ(o.fields[16], "");
    EXPECT_EQ(o.fields[17], "L17");
}

TEST(PersonalDataFileTest, ShortFileReadsWhatItHolds) {
    // Two lines give a count of 2, which is how a caller tells unread fields from empty ones.
    const PersonalData d = ReadPersonalData("Ann\r\nStreet\r\n");
    EXPECT_EQ(d.fieldsRead, 2);
    EXPECT_EQ(d.fields[1], "Ann");
    EXPECT_EQ(ReadPersonalData("").fieldsRead, 0);
}

}  // namespace
}  // namespace molvane
