// Unit fmCadCstIbsCbs: the registries of the tax reform's IBS/CBS code
// tables, both with a code the user types: the situation codes (CST, three
// characters, with a purpose) and the tax classifications (cClassTrib, six
// digits, with their reductions, rate kind and the documents that may carry
// them).
#pragma once

#include "fmCadAliquotasIcms.h"

class TCSTIbsCbs;
class TClassTribIbsCbs;
class TDBCheckBox;
class TDBEdit;
class TDBMemo;
class TztDbValueCombobox;

class TfrmCadCstIbsCbs : public TfrmCadCodigoFiscal {
    Q_OBJECT
public:
    explicit TfrmCadCstIbsCbs(QWidget* Owner = nullptr);
    ~TfrmCadCstIbsCbs() override;

    TDBEdit* edtFinalidade{};

protected:
    void FormCreate() override;
    QString ColunaCodigo() const override { return QStringLiteral("CODIGO"); }
    // The object's own rules (3 characters, a description) speak when it posts.
    QString Recusa() const override { return {}; }

private:
    TCSTIbsCbs* FCST = nullptr;
};

class TfrmCadClassTribIbsCbs : public TfrmCadCodigoFiscal {
    Q_OBJECT
public:
    explicit TfrmCadClassTribIbsCbs(QWidget* Owner = nullptr);
    ~TfrmCadClassTribIbsCbs() override;

    TDBMemo* memDescricaoCompleta{};
    TDBCheckBox* chkTribRegular{};
    TDBCheckBox* chkCredPres{};
    TDBCheckBox* chkEstornoCred{};
    TDBEdit* edtPercRedIbs{};
    TDBEdit* edtPercRedCbs{};
    TztDbValueCombobox* cboTipoAliq{};
    TDBEdit* edtAnexo{};
    TDBCheckBox* chkNFe{};
    TDBCheckBox* chkNFCe{};

protected:
    void FormCreate() override;
    QString ColunaCodigo() const override { return QStringLiteral("CODIGO"); }
    QString Recusa() const override { return {}; }

private:
    TClassTribIbsCbs* FClassTrib = nullptr;
};
