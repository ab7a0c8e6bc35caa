// Unit fmCustomLanFaturas: the base of the invoice screens (receivable goods,
// receivable parts and services, payables): the header (number, date,
// participant, observation), the pages of notes and titles with their search
// panels and footers, the print menu, F3 on the number and participant
// boxes, Alt+F8 and Alt+F9 on the search grids. What depends on the kind of
// invoice is a virtual operation the descendants fill; their order below is
// the contract the receivable and payable screens share.
#pragma once

#include "uFaturas.h"

#include <fmToolBarForm.h>

#include <Currency.h>
#include <DBClient.h>
#include <DBGrids.h>

#include <functional>
#include <initializer_list>
#include <optional>

class QDateEdit;
class QLabel;
class QMenu;
class QTabWidget;
class TSpeedButton;
class TfmePeriodo;
class TztButton;
class TztEdit;

// A grid of the invoice screens over rows the screen writes from its
// invoice: the invoice is the screen's, the rows only show it. Each row
// keeps its document's id in the hidden field ID; the grid counts and sums
// under its columns itself.
class TGradeFatura : public TDBGrid {
    Q_OBJECT
public:
    struct TCampo {
        const char* Nome;
        TFieldType Tipo;  // ftString, ftDateTime, ftBCD (money), ftInteger
        int Tamanho;      // characters of a text
        const char* Titulo;
        int Largura;
        const char* Formato;  // the field's display format; empty: as it comes
    };
    TGradeFatura(QWidget* Pai, const QString& Nome);
    ~TGradeFatura() override;
    // The columns and the rows' fields, in this order; the rows go.
    void Definir(std::initializer_list<TCampo> Campos);
    // "Qtde Reg.:" under the first column, the count of documents under the
    // second (the blank row where a number is typed is none) and the sum of
    // each of Somas under its own.
    void RodapeQtde(std::initializer_list<const char*> Somas);
    void Limpar();
    // A row with the values of Valores (by field name) the grid has fields
    // for; Id 0 is the blank row, which holds no document.
    void Adicionar(int Id, const QVariantHash& Valores);
    // The id of the current row; 0 without one (or on a row without an id).
    int IdAtual() const;
    int Linhas() const;
    // Each row's shown texts joined by "|".
    QStringList Textos() const;
    void IrPara(int Linha);
    // Typing in the first column: the typed text goes to Digitado with the
    // row's id once the editor has closed, since the screen rebuilds the rows.
    void PermitirDigitar(std::function<void(int Id, const QString& Texto)> Digitado);
    TClientDataSet& Dados() { return FDados; }

private:
    void LigarDigitacao();
    void Contar(int Quantidade);
    TClientDataSet FDados;
    TDataSource FFonte;
    TClientDataSet FTotais;  // one row: QTDE, the documents shown
    int FQuantidade = 0;
    std::function<void(int, const QString&)> FDigitado;
    bool FEnchendo = false;
};

class TfrmCustomLanFaturas : public TfrmToolBarForm {
    Q_OBJECT
public:
    ~TfrmCustomLanFaturas() override;

    // F3 without shift: the invoice search on the number box, the participant
    // search on the participant box. Alt+F8 and Alt+F9 on the search grids.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    virtual void spdFindFaturaClick() = 0;
    virtual void spdFindParticipanteClick() = 0;
    virtual void LancarNotaSelecionada() = 0;
    virtual void LancarTodasNotas() = 0;
    virtual void LancarContaSelecionada() = 0;
    virtual void LancarTodasContas() = 0;
    virtual void ImprimirFatura() = 0;
    virtual void AtualizarSaldo() = 0;
    virtual void LimparFatura() = 0;
    virtual void AtualizarResto() = 0;
    virtual Currency CalcularResto() = 0;
    // Empties the note search; descendants also empty their title search.
    virtual void LimparPesquisaNotas();
    virtual QString CodigoTipo() { return QStringLiteral("S"); }
    virtual void AtualizarRodape() = 0;
    virtual void PesquisarNotas() = 0;

    QLabel* lblNumeroFatura{};
    TztEdit* edtNumeroFatura{};
    TSpeedButton* spdFindFatura{};
    QLabel* lblDataFatura{};
    QDateEdit* dtpDataFatura{};
    QLabel* lblParticipante{};
    TztEdit* edtCodParticipante{};
    TSpeedButton* spdFindParticipante{};
    TztEdit* edtNomeParticipante{};
    QLabel* lblObservacao{};
    TztEdit* edtOBSERVACAO{};
    QTabWidget* pgcMain{};
    QWidget* tbsNotasFiscais{};
    QWidget* tbsContas{};
    TGradeFatura* dbgFaturas_Items{};
    TfmePeriodo* fmePeriodo1{};
    TztButton* btnPesquisar{};
    TGradeFatura* dbgPesquisaNF{};
    TztButton* spdLancarUmaNF{};
    TztButton* spdLancarTodasNF{};
    TGradeFatura* dbgContas_Items{};
    TfmePeriodo* fmprd2{};
    TztButton* btnPesquisarContas{};
    TGradeFatura* dbgPesquisaContas{};
    TztButton* spdLancarUmaConta{};
    TztButton* spdLancarTodasContas{};
    QMenu* pmImprimir{};
    // Beside the pages: the descendants' payment group and boxes.
    QWidget* pnlLateral{};

protected:
    explicit TfrmCustomLanFaturas(QWidget* Owner = nullptr);
    void FormCreate() override;

    // The id of the grid's current row; 0 without one.
    static int IdAtual(TGradeFatura* Grade) { return Grade->IdAtual(); }
    static QString Dinheiro(Currency Valor);
    // A number typed in the document column of the included notes goes to
    // Digitado with the row's note id (0 on the blank row at the end).
    void PermitirDigitarDocumento(const std::function<void(int, const QString&)>& Digitado);
    // The "Lançar" buttons: the chosen search row (the first when none is
    // chosen), or all of them, into the invoice; a row already included is
    // refused (one) or skipped (all). False, after its message, when nothing
    // moved. Caption names the titles' kind ("Lançamento de Contas a ...").
    bool LancarNotasDaBusca(TItensFatura& Fatura, std::vector<TNotaFatura>& Busca, bool Todas);
    bool LancarTitulosDaBusca(TItensFatura& Fatura, std::vector<TTituloFatura>& Busca, bool Todas,
                              const QString& Caption);
    // A number typed on the row of note NotaDaLinha (0: the blank row): a
    // blank text takes the row's note out; otherwise the note Localizar finds
    // for the number takes the row. A text that is no number raises
    // "Número de documento inválido"; a note not found, or included on
    // another row, is refused with its message. True when the invoice changed.
    bool DigitarNota(TItensFatura& Fatura, int NotaDaLinha, const QString& Texto,
                     const std::function<std::optional<TNotaFatura>(int)>& Localizar);
    // The two search grids and their footers.
    void ExibirBusca(const std::vector<TNotaFatura>& Notas, const std::vector<TTituloFatura>& Titulos);
    // A note's row of the grids: document, date, values and order number
    // (each grid takes the fields it shows).
    static QVariantHash LinhaNota(const TNotaFatura& Nota);
    // A title's row: document, issue date and face value.
    static QVariantHash LinhaTitulo(const TTituloFatura& Titulo);
    // The included notes and the note search as the goods invoice shows
    // them: document, date, value and order, counted and summed below.
    static void GradeDeNotas(TGradeFatura& Grade);

private:
    void CriarComponentes();
};
