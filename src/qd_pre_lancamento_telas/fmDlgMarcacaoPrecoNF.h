// Unit fmDlgMarcacaoPrecoNF: "Marcação de Preços das NF de Compra", the
// purchase notes whose goods wait for price marking and, for the chosen one,
// its items with costs, margins and new prices (uItensMarcacaoPreco). Marking
// keeps every change in a recovery file; the save writes the products,
// releases the stock and clears the note's flag in one transaction.
#pragma once

#include "uItensMarcacaoPreco.h"

#include <DB.h>
#include <DBClient.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QMenu;
class QTabWidget;
class TDBEdit;
class TDBGrid;
class TztButton;

class TfrmDlgMarcacaoPrecoNF : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgMarcacaoPrecoNF(QWidget* Owner = nullptr);
    ~TfrmDlgMarcacaoPrecoNF() override;

    // The hub's action: every note that waits. ExibirNota: that note only.
    static void Exibir();
    static void ExibirNota(int NotaId);
    // The viewer of a posted note, set by the program when it has one.
    static std::function<void(int NotaId)>& AbrirNota();

    void CarregarNotas(int NotaId);
    void AbrirMarcacao(bool Marcando);
    void Salvar();
    void Cancelar();
    bool Marcando() const { return FMarcando; }

    TClientDataSet& Notas() { return cdsDados; }
    TItensMarcacaoPreco& Lista() { return FLista; }

    TDBGrid* dbgNotas{};
    TDBGrid* dbgItems{};
    QTabWidget* pgcItens{};
    QCheckBox* chkAtualizarCusto{};
    TztButton* btnMarcar{};
    TztButton* btnCancelar{};
    TztButton* btnSalvar{};
    TztButton* btnFechar{};
    QWidget* pnlFormulario{};
    QMenu* pmItens{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormCloseQuery(bool& CanClose) override;

private:
    void CriarNotas(QWidget* Pai);
    void CriarItens(QWidget* Pai);
    QWidget* CriarFormulario(QWidget* Pai);
    TDBEdit* Caixa(QWidget* Pai, const char* Campo, bool SoLeitura);
    void NotaMudou();
    void LinhaMudou();
    void ImprimirEtiquetas();
    void CopiarParaTodos();
    void DesfazerSelecionados();
    int NotaAtual();

    TClientDataSet cdsDados;
    TDataSource dsDados;
    TDataSource dsItems;
    TItensMarcacaoPreco FLista;
    QLabel* lblSinalIPI{};
    QLabel* lblSinalICMS{};
    QList<QLabel*> FBase;
    QList<TDBEdit*> FNovosPrecos;
    TDBEdit* edtBase{};
    bool FMarcando = false;
    bool FMarcacaoAtiva = false;
    bool FCarregandoNotas = false;
    int FNotaFiltro = 0;
};
