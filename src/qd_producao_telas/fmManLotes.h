// Unit fmManLotes: "Controle de Lotes e Seriais": a lot with its dates and
// serials, each serial with the note that sold it. A lot made by a
// production order keeps its product, code and manufacture date; its
// serials can be generated once from what the order produced. Rights of
// "CTRL_LOT_SRL".
#pragma once

#include <dmProdutosLotes.h>
#include <fmDlgPesquisa.h>
#include <fmToolBarForm.h>

class QPushButton;
class QTableWidget;
class QToolButton;
class TztEdit;

class TfrmManLotes : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmManLotes(QWidget* Owner = nullptr);

    void edtCodigoExit();
    void edtCodProdutoExit();
    void btnFindLotesClick();
    void btnGerarSeriesClick();
    void Incluir();
    void Gravar();
    void Excluir();
    void Cancelar();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtCodigo{};
    QToolButton* btnFindLotes{};
    TztEdit* edtCodProduto{};
    TztEdit* edtDescProduto{};
    TztEdit* edtLote{};
    TztEdit* edtDataFabric{};
    TztEdit* edtDataVencto{};
    QPushButton* btnGerarSeries{};
    QTableWidget* dbgSeries{};

private:
    TDadosLote Digitado();
    void Mostrar();
    void VerificarLoteProducao();
    bool FInserindo = false;
    int FId = 0;
    QStringList FNovosSeriais;
};

// "Pesquisa de Lotes": lots by id, product or code.
class TfrmDlgPesquisaLotes : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaLotes(QWidget* Owner = nullptr);
    static bool Pesquisar(int& Id);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
