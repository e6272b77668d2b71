#include "calculators/buf_account_info.h"
#include "persistence/app_info_xml.h"
#include "persistence/settings_test_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace calvora {
namespace {

// 11 December 2026 as a day number.
constexpr TDateTime kToday = 46367;

class AccountBufferTest : public ::testing::Test {
protected:
    std::unique_ptr<TAppInfoXML> Open() {
        TAppInfoEnvironment environment;
        environment.AppFolder = Folder.Path;
        environment.Regional = TRegionalSettings::UnitedStates();
        environment.Today = kToday;
        return std::make_unique<TAppInfoXML>(environment);
    }

    static TAccountInfo Carter() {
        TAccountInfo account;
        account.FirstName = "Ann";
        account.Initial = "B";
        account.LastName = "Carter";
        account.Business = "Carter Bakery";
        account.Address1 = "12 Main Street";
        account.Address2 = "Suite 4";
        account.City = "Springfield";
        account.Zip = "62701";
        account.Country = "USA";
        account.Phone1 = "217-555-0100";
        account.Phone2 = "217-555-0199";
        account.Extension = "12";
        account.State = "IL";
        return account;
    }

    testing::TSettingsFolder Folder;
    std::unique_ptr<TAppInfoXML> Settings = Open();
};

// The 13 keys of the section "Account" and what the file must hold in each.
void ExpectAccountKeys(const TAppInfoXML& settings, const TAccountInfo& expected) {
    struct Key {
        const char* Name;
        std::string Value;
    } const keys[] = {
        {"AccountFirstName", expected.FirstName}, {"AccountInitial", expected.Initial},
        {"AccountLastName", expected.LastName},   {"AccountBusiness", expected.Business},
        {"AccountAddress1", expected.Address1},   {"AccountAddress2", expected.Address2},
        {"AccountCity", expected.City},           {"AccountZip", expected.Zip},
        {"AccountCountry", expected.Country},     {"AccountPhone1", expected.Phone1},
        {"AccountPhone2", expected.Phone2},       {"AccountExtn", expected.Extension},
        {"AccountState", expected.State},
    };
    for (const Key& key : keys)
        EXPECT_EQ(settings.ReadString("Account", key.Name, "<missing>"),
                  key.Value.empty() ? "<missing>" : key.Value)
            << key.Name;
}

TEST_F(AccountBufferTest, RecordStartsWithItsCaptionsAndTheBorrower) {
    TAccountInfo account = Carter();
    TbufAccountInfo buffer(*Settings, account);
    const TAcntInfoTransferRec& record = buffer.Transfer();
    const std::array<std::string, 13> captions{
        "&First Name:", "&Business:", "&Address1:", "A&ddress2:",  "Ci&ty:", "P&hone 1:", "&State:",
        "&Zip:",        "&Country",   "&MI",        "&Last Name:", "E&xt:",  "Ph&one 2:"};
    EXPECT_EQ(record.Captions, captions);
    EXPECT_EQ(record.Values.FirstName, "Ann");
    EXPECT_EQ(record.Values.Initial, "B");
    EXPECT_EQ(record.Values.LastName, "Carter");
    EXPECT_EQ(record.Values.City, "Springfield");
    EXPECT_EQ(record.Values.Phone2, "217-555-0199");
    EXPECT_EQ(record.Values.State, "IL");
    EXPECT_FALSE(buffer.SaveSwitch());
}

TEST_F(AccountBufferTest, ValuesAreCutToTheRecordsWidths) {
    TAccountInfo account;
    TbufAccountInfo buffer(*Settings, account);
    TAcntInfoTransferRec entered = buffer.Transfer();
    const std::string fifty(50, 'x');
    entered.Values.FirstName = fifty;
    entered.Values.Initial = "AB";
    entered.Values.LastName = fifty;
    entered.Values.Business = fifty;
    entered.Values.Address1 = fifty;
    entered.Values.Address2 = fifty;
    entered.Values.City = fifty;
    entered.Values.Zip = "62701-12345";
    entered.Values.Country = fifty;
    entered.Values.Phone1 = "217-555-0100-9";
    entered.Values.Phone2 = "217-555-0199-9";
    entered.Values.Extension = "1234567890";
    entered.Values.State = "ILL";
    entered.Captions[0] = std::string(300, 'c');
    buffer.SetTransfer(entered);

    TAcntInfoTransferRec shown;
    buffer.GetTransfer(shown);
    struct Case {
        const char* Field;
        std::string Value;
        std::size_t Width;
    } const data[] = {
        {"first name", shown.Values.FirstName, 25},
        {"initial", shown.Values.Initial, 1},
        {"last name", shown.Values.LastName, 25},
        {"business", shown.Values.Business, 40},
        {"address 1", shown.Values.Address1, 40},
        {"address 2", shown.Values.Address2, 40},
        {"city", shown.Values.City, 40},
        {"zip", shown.Values.Zip, 10},
        {"country", shown.Values.Country, 40},
        {"phone 1", shown.Values.Phone1, 12},
        {"phone 2", shown.Values.Phone2, 12},
        {"extension", shown.Values.Extension, 4},
        {"state", shown.Values.State, 2},
        {"caption", shown.Captions[0], 255},
    };
    for (const Case& c : data)
        EXPECT_EQ(c.Value.size(), c.Width) << c.Field;
    EXPECT_EQ(shown.Values.Extension, "1234");
    EXPECT_EQ(shown.Values.Zip, "62701-1234");
    EXPECT_EQ(shown.Values.Phone1, "217-555-0100");
}

TEST_F(AccountBufferTest, TenCharacterExtensionKeepsItsFirstFourAfterOk) {
    TAccountInfo account = Carter();
    account.Extension = "1234567890";
    {
        TbufAccountInfo buffer(*Settings, account);
        EXPECT_EQ(buffer.Transfer().Values.Extension, "1234");
        buffer.Confirm();
    }
    EXPECT_EQ(account.Extension, "1234");
    EXPECT_EQ(Settings->ReadString("Account", "AccountExtn", ""), "1234");
}

TEST_F(AccountBufferTest, OkKeepsTheBorrowersIdentifierTheDialogDoesNotShow) {
    TAccountInfo account = Carter();
    account.Id = "LOAN-7";
    TbufAccountInfo buffer(*Settings, account);
    TAcntInfoTransferRec entered = buffer.Transfer();
    entered.Values.Id = "typed elsewhere";
    entered.Values.City = "Peoria";
    buffer.SetTransfer(entered);
    buffer.Confirm();
    EXPECT_EQ(account.Id, "LOAN-7");
    EXPECT_EQ(account.City, "Peoria");
}

TEST_F(AccountBufferTest, ConfirmedValuesAreWrittenWhenTheBufferGoes) {
    TAccountInfo account;
    {
        TbufAccountInfo buffer(*Settings, account);
        TAcntInfoTransferRec entered = buffer.Transfer();
        const TAccountInfo carter = Carter();
        entered.Values = carter;
        buffer.SetTransfer(entered);
        buffer.Confirm();
        EXPECT_EQ(account, carter);
        EXPECT_TRUE(buffer.SaveSwitch());
        // Nothing is written before the buffer goes.
        EXPECT_EQ(Settings->ReadString("Account", "AccountFirstName", "<missing>"), "<missing>");
    }
    Settings = Open();
    ExpectAccountKeys(*Settings, Carter());

    TAccountInfo loaded;
    LoadSharedAccount(Settings->Fields(), loaded);
    EXPECT_EQ(loaded, Carter());
}

TEST_F(AccountBufferTest, NothingIsWrittenWithTheSaveSwitchOff) {
    TAccountInfo account = Carter();
    const std::string before = Folder.FileText();
    {
        TbufAccountInfo buffer(*Settings, account);
        TAcntInfoTransferRec entered = buffer.Transfer();
        entered.Values.FirstName = "Bob";
        buffer.SetTransfer(entered);
    }
    {
        // Skip after an OK switches the save off again.
        TbufAccountInfo buffer(*Settings, account);
        buffer.Confirm();
        buffer.SetSaveSwitch(false);
    }
    EXPECT_EQ(Folder.FileText(), before);
    Settings = Open();
    ExpectAccountKeys(*Settings, TAccountInfo{});
}

TEST_F(AccountBufferTest, EmptiedValuesAreSavedWithTheOthers) {
    TAccountInfo account = Carter();
    {
        TbufAccountInfo buffer(*Settings, account);
        buffer.Confirm();
        EXPECT_EQ(buffer.Close(), "");
    }
    {
        TbufAccountInfo buffer(*Settings, account);
        TAcntInfoTransferRec entered = buffer.Transfer();
        entered.Values.Business.clear();
        entered.Values.Phone2.clear();
        entered.Values.City = "Chicago";
        buffer.SetTransfer(entered);
        buffer.Confirm();
        EXPECT_EQ(buffer.Close(), "");
        EXPECT_FALSE(Settings->Unsaved());
    }
    {
        // A change that only empties a value is saved too.
        TbufAccountInfo buffer(*Settings, account);
        TAcntInfoTransferRec entered = buffer.Transfer();
        entered.Values.Zip.clear();
        buffer.SetTransfer(entered);
        buffer.Confirm();
        EXPECT_EQ(buffer.Close(), "");
        EXPECT_FALSE(Settings->Unsaved());
    }
    Settings = Open();
    TAccountInfo expected = Carter();
    expected.Business.clear();
    expected.Phone2.clear();
    expected.Zip.clear();
    expected.City = "Chicago";
    ExpectAccountKeys(*Settings, expected);
}

TEST_F(AccountBufferTest, FailedSaveIsReported) {
    TAccountInfo account;
    TbufAccountInfo buffer(*Settings, account);
    TAcntInfoTransferRec entered = buffer.Transfer();
    entered.Values.FirstName = "Ann";
    buffer.SetTransfer(entered);
    buffer.Confirm();
    // The settings folder is gone: the file cannot be written any more.
    std::filesystem::remove_all(Folder.Path);
    const std::string problem = buffer.Close();
    EXPECT_NE(problem, "");
    EXPECT_EQ(problem, Settings->SaveProblem());
    EXPECT_FALSE(buffer.SaveSwitch());
}

TEST(LoadSharedAccount, FieldsAreCutToTheAccountsWidthsAndTheIdentifierStays) {
    TAppInfoFields fields;
    fields.AccountFirstName = std::string(30, 'f');
    fields.AccountInitial = "BC";
    fields.AccountLastName = "Carter";
    fields.AccountBusiness = std::string(45, 'b');
    fields.AccountCity = "Springfield";
    fields.AccountZip = "62701-123456";
    fields.AccountPhone1 = "217-555-0100 x";
    fields.AccountExtn = "12345678901";
    fields.AccountState = "Illinois";
    TAccountInfo account;
    account.Id = "LOAN-7";
    account.Country = "stale";
    LoadSharedAccount(fields, account);

    TAccountInfo expected;
    expected.Id = "LOAN-7";
    expected.FirstName = std::string(25, 'f');
    expected.Initial = "B";
    expected.LastName = "Carter";
    expected.Business = std::string(40, 'b');
    expected.City = "Springfield";
    expected.Zip = "62701-1234";
    expected.Phone1 = "217-555-0100";
    expected.Extension = "1234567890";
    expected.State = "Il";
    EXPECT_EQ(account, expected);
}

TEST_F(AccountBufferTest, LoanDetailsGoToTheNineLoanKeys) {
    TLoanRec loan;
    loan.Collateral = std::string(30, 'c');
    loan.BlockNo = "B-123456789";
    loan.LotNo = "7";
    loan.PropertyAddress = "1 Elm Street";
    loan.City = "Springfield";
    loan.State = "IL";
    loan.Zip = "62701";
    loan.Country = "USA";
    loan.OtherCollateral = "Boat";
    EXPECT_EQ(SaveLoanDetails(*Settings, loan), "");

    Settings = Open();
    struct Key {
        const char* Name;
        std::string Value;
    } const keys[] = {
        {"LoanCollateral", std::string(25, 'c')},
        {"LoanBlockNo", "B-123456"},
        {"LoanLotNo", "7"},
        {"LoanPropertyAddress", "1 Elm Street"},
        {"LoanCity", "Springfield"},
        {"LoanState", "IL"},
        {"LoanZIP", "62701"},
        {"LoanCountry", "USA"},
        {"LoanOtherCollateral", "Boat"},
    };
    for (const Key& key : keys)
        EXPECT_EQ(Settings->ReadString("Loan", key.Name, "<missing>"), key.Value) << key.Name;
    EXPECT_EQ(Settings->Fields().LoanBlockNo, "B-123456");
}

} // namespace
} // namespace calvora
