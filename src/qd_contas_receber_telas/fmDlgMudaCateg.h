// Unit fmDlgMudaCateg: asks the titles consoles for the financial category
// they then write into the titles.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>

#include <QVariant>

#include <memory>

class QLabel;
class TCategorias;
class TDBLookupComboBox;

class TfrmDlgMudaCategoria : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgMudaCategoria(QWidget* Owner = nullptr);
    ~TfrmDlgMudaCategoria() override;

    // The chosen category's code; Null when none was chosen.
    QVariant Categoria() const;
    // Shows the dialog; true on OK, Categoria then holding the choice (maybe Null).
    static bool Escolher(QVariant& Categoria);

    QLabel* Label1{};
    TDBLookupComboBox* dlcbCategorias{};

private:
    std::unique_ptr<TCategorias> FCategorias;
    TDataSource dsCategorias;
};
