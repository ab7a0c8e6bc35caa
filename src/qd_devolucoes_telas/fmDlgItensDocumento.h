// Unit fmDlgItensDocumento: the lines of a note, for the RMA screen to take
// its product from the sale; sorted by a click on a column's title.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uAppCore.h>

#include <DBClient.h>

class TColumn;
class TDBGrid;

class TfrmDlgItensDocumento : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgItensDocumento(QWidget* Owner = nullptr);
    ~TfrmDlgItensDocumento() override;

    // The current company's note with that key; false when there is none or
    // the list was cancelled.
    static bool ListarPorChave(const QString& ChaveAcesso, IBundlePtr& Dados);
    // Dados is always a new bundle; on Ok it holds "codigo", "descricao",
    // "referencia" and "cod_barras" of the chosen line, and the result is true.
    static bool ListarPorNota(int NotaId, IBundlePtr& Dados);

    // Title click: ascending on "idx_<field>", descending on the next click.
    void OrdenarPorColuna(TColumn& Coluna);
    // The note's lines in the list and its key in the title; their count.
    int Carregar(int NotaId);

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TClientDataSet cdsItens;
    TDataSource dsItens;
    TDBGrid* dbgItens{};

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CriarComponentes();
};
