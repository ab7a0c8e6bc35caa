// Unit fmSincProdutos: "Sincronização de Produtos", the product transfer
// database between a head store and its stores. "Gerar para Arquivo " fills
// the transfer database from this company's products and the suppliers;
// "Atualizar do Arquivo" brings its products (and, on request, suppliers)
// into a store's database. Both databases are opened with the station's
// transfer login.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <IBDatabase.h>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStatusBar;
class TSpeedButton;

class TfrmSincProdutos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmSincProdutos(QWidget* Owner = nullptr);
    ~TfrmSincProdutos() override;
    static void Exibir();

    // The "..." of either file: the proposed name depends on the direction.
    void SpeedButton1Click(QLineEdit* Edit);
    void rgpTipoClick();
    void btnExecutarClick();
    void btnInterromperClick() { FParar = true; }
    int Direcao() const;  // 0 "Gerar para Arquivo ", 1 "Atualizar do Arquivo"

    QLineEdit* edtSourceFileName{};
    TSpeedButton* SpeedButton1{};
    QLineEdit* edtDestFileName{};
    TSpeedButton* SpeedButton2{};
    QRadioButton* rbGerar{};
    QRadioButton* rbAtualizar{};
    QComboBox* cboTipoAtlz{};
    QComboBox* cboTipo{};
    QCheckBox* ckbFabricas{};
    QPlainTextEdit* Memo1{};
    QStatusBar* StatusBar1{};

private:
    void Abrir(TIBDatabase& Banco, TIBTransaction& Transacao, const QString& Arquivo);
    void GerarArquivo();
    void AtualizarDoArquivo();
    void Status(const QString& Texto);

    TIBDatabase FOrigem;
    TIBTransaction FTransOrigem;
    TIBDatabase FDestino;
    TIBTransaction FTransDestino;
    bool FParar = false;
};
