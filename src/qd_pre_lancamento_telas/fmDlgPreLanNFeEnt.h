// Unit fmDlgPreLanNFeEnt: the modal dialog in which the user brings a
// supplier's NF-e file into an inbound note: choose the file, see what it
// holds, tie its items to our products, give the purchase order and
// confirm. The rules live in TPreLanNFeEnt; the inbound entry forms read the
// records handed over after OK.
#pragma once

#include "uPreLanNFeEnt.h"

#include <fmDlgOkCancelHelpApp.h>

#include <functional>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class TAction;
class TDBGrid;
class TSpeedButton;
class TztButton;
class TztEdit;

// The pre-entry's registrations as the screens do them: the missing units in
// TfrmDlgCadUnidadeAuto, the products without one in
// TfrmDlgCadProdutosPorCompra, both modal.
void LigarCadastrosPreLancamento(TPreLanNFeEnt& PreLan);

class TfrmDlgPreLanNFeEnt : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPreLanNFeEnt(QWidget* Owner = nullptr);
    ~TfrmDlgPreLanNFeEnt() override;

    // What the entry forms call: the dialog created with ValidarPedidoCompra,
    // shown modally and, when it ends with OK, handed to Ler while its
    // records are still there. True on OK.
    static bool Executar(bool ValidarPedidoCompra, const std::function<void(TfrmDlgPreLanNFeEnt&)>& Ler);

    // The rules and the three record sets (cdsDados, cdsItens, cdsDuplicatas).
    TPreLanNFeEnt PreLan;
    TClientDataSet& cdsDados;
    TClientDataSet& cdsItens;
    TClientDataSet& cdsDuplicatas;
    TDataSource dsDados, dsItens, dsDuplicatas;
    bool& ValidarPedidoCompra;
    // The order number typed (0 for none).
    int NumPedCompra() const;
    void SetNumPedCompra(int Numero);

    QLineEdit* edtArquivoXML{};
    TSpeedButton* spdFindArquivoXML{};
    QTabWidget* pgcMain{};
    QWidget *tsNFe{}, *tsEmitente{}, *tsDestinatario{}, *tsProdutos{}, *tsTotais{}, *tsTransporte{}, *tsDuplicatas{},
        *tsInfAdicional{};
    QLineEdit* edtDocEmitente{};  // the issuer's CNPJ, else its CPF
    TztEdit* edtNumPedCompra{};
    TSpeedButton* spdFindPedido{};
    TDBGrid* dbgItems{};
    TDBGrid* dbgDuplicatas{};
    QPlainTextEdit* memInfCpl{};
    QMenu* popItems{};
    QAction* actLimparAssociacao{};
    TztButton* btnCadastrarProdutos{};
    QCheckBox* chkIcmsRetidoPorST{};
    QCheckBox* chkManterNCM{};
    QStatusBar* StatusBar1{};

    // The events, public so that the entry forms' tests and ours drive them.
    void spdFindArquivoXMLClick();
    void spdFindPedidoClick();
    void btnOkClick();
    void btnCancelaClick();
    void btnCadastrarProdutosClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    QWidget* NovaPagina(const char* Nome, const char* Legenda, const char* Titulo);
    void CriarGradeItens();
    void MostrarDocumentoEmitente();
    void FocarPedido();
    void FocarItens();
};
