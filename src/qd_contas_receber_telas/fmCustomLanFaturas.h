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

#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QMenu;
class QTabWidget;
class QTreeWidget;
class TSpeedButton;
class TfmePeriodo;
class TztButton;
class TztEdit;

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
    QTreeWidget* dbgFaturas_Items{};
    QLabel* lblRodapeFaturas_Items{};
    TfmePeriodo* fmePeriodo1{};
    TztButton* btnPesquisar{};
    QTreeWidget* dbgPesquisaNF{};
    QLabel* lblRodapePesquisaNF{};
    TztButton* spdLancarUmaNF{};
    TztButton* spdLancarTodasNF{};
    QTreeWidget* dbgContas_Items{};
    QLabel* lblRodapeContas_Items{};
    TfmePeriodo* fmprd2{};
    TztButton* btnPesquisarContas{};
    QTreeWidget* dbgPesquisaContas{};
    QLabel* lblRodapePesquisaContas{};
    TztButton* spdLancarUmaConta{};
    TztButton* spdLancarTodasContas{};
    QMenu* pmImprimir{};
    // Beside the pages: the descendants' payment group and boxes.
    QWidget* pnlLateral{};

protected:
    explicit TfrmCustomLanFaturas(QWidget* Owner = nullptr);
    void FormCreate() override;

    // "Qtde Reg.: n" and the sum under a grid.
    static void EscreverRodape(QLabel* Rodape, int Quantidade, Currency Soma);
    // The grid's row Linha (columns as texts) carrying Id.
    static void AdicionarLinha(QTreeWidget* Grade, int Id, const QStringList& Colunas);
    // The id of the grid's current row; 0 without one.
    static int IdAtual(QTreeWidget* Grade);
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
    // A note's row of the grids: document, date, value and order number.
    static QStringList LinhaNota(const TNotaFatura& Nota);
    // A title's row: document, issue date and face value.
    static QStringList LinhaTitulo(const TTituloFatura& Titulo);

private:
    void CriarComponentes();
};
