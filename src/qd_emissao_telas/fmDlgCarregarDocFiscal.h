// Unit fmDlgCarregarDocFiscal: finds a document the company issued (NF-e,
// NFC-e, CF-e, model-1 note, coupon, packing slip) and shows its lines with
// the quantity still available for return: what was sold less what every
// note referencing the document brought back. The user ticks the lines and
// adjusts the quantities; nothing here is ever written back.
#pragma once

#include <DB.h>
#include <DBClient.h>
#include <dmConsulta.h>
#include <fmDlgOkCancelHelp.h>

class QComboBox;
class QLineEdit;

// The document models a user picks from, "code - name" (UTF-8), in code order;
// the note history's dialog lists the same.
inline constexpr const char* ModelosDocFiscal[] = {"00 - Romaneio",
                                                   "01 - Nota Fiscal - Modelo 1",
                                                   "02 - Nota Fiscal ao Consumidor",
                                                   "37 - Cupom Fiscal",
                                                   "55 - Nota Fiscal Eletrônica",
                                                   "59 - Cupom Fiscal Eletrônico",
                                                   "65 - Nota Fiscal Consumidor Eletrônica"};
class QPushButton;
class QToolButton;
class TDBGrid;

class TfrmDlgCarregarDocFiscal : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgCarregarDocFiscal(QWidget* Owner = nullptr);
    ~TfrmDlgCarregarDocFiscal() override;

    // The found note's header (every column of notas plus nota_id) and its
    // lines.
    TClientDataSet& Documento() { return cdsDados; }
    TClientDataSet& Linhas() { return cdsItens; }

    // The model code chosen ("55" at start).
    QString Modelo() const;
    void SetModelo(const QString& Modelo);

    // "&Abrir": the note of the filter fields; false when none matches.
    bool AbrirDocumento();
    // The note Id with its lines, as "&Abrir" would open it.
    bool AbrirPorId(int Id);
    // "Marcar Todos", "Desmarcar Todos", "Inverter Seleção".
    void MarcarTodos(bool Marcar);
    void InverterSelecao();
    // OK's checks: at least one ticked line, none with a zero quantity.
    void ValidarOk();

    QComboBox* cboTipoDocumento{};
    QLineEdit* edtCodCliente{};
    QLineEdit* edtNomeCliente{};
    QComboBox* cboNumCaixa{};
    QLineEdit* edtNumSerieNF{};
    QComboBox* cboNumeroSerieMFe{};
    QLineEdit* edtNumDocumento{};
    QToolButton* spdFindDocumento{};
    QToolButton* spdFindCliente{};
    QPushButton* btnCarregarDocumento{};
    TDBGrid* dbgItens{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void ModeloAlterado();
    void PesquisarDocumento();
    void PesquisarCliente();
    void ClienteDigitado();
    bool Abrir(const QString& Condicoes, const std::function<void(IConsulta&)>& Parametros);
    void CarregarLinhas(int NotaId);
    void SelecionadoValidate(TField& Campo);
    void QtdeValidate(TField& Campo);
    void CalcularComissoes();

    TClientDataSet cdsDados, cdsItens;
    TDataSource DSDados, DSItens;
    bool FCalculando = false;
    bool FCarregando = false;  // a document being copied in: its rows are not typed
};
