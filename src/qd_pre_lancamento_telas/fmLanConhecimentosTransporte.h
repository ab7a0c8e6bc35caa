// Unit fmLanConhecimentosTransporte: "Lançamento de Conhecimento de
// Transporte": a freight bill is typed in, looked up by model, carrier and
// number, changed, saved with its notes and payables in the screen's session,
// and deleted.
#pragma once

#include <fmCadDataSet.h>

#include <uAppCore.h>

#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TConhecimentosTransporte;
class TztButton;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;

class TfrmLanConhecimentosTransporte : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmLanConhecimentosTransporte(QWidget* Owner = nullptr);
    ~TfrmLanConhecimentosTransporte() override;

    // What other libraries give this screen: the inbound-note search (its
    // bundle: acodfornecedor, serie, modelo, documento) and the posted-note
    // viewer. Unset, their buttons say they come in a later version.
    struct TServicos {
        std::function<bool(IBundlePtr& Dados)> PesquisarNotaEntrada;
        std::function<void(int NotaID)> AbrirNota;
    };
    static TServicos& Servicos();

    // Opens the screen on the bill of that model, number and carrier.
    static TfrmLanConhecimentosTransporte* Abrir(const QString& Modelo, const QString& Documento,
                                                 int TransportadoraID);

    TConhecimentosTransporte* Conhecimento() const { return FConhecimento; }

    // The key's model list: index ↔ code.
    static QString ObterModelo(int Indice);
    void CarregarModelo(const QString& Modelo);
    void AjustarModelo();
    void LimparCabecalho();
    void LimparNota();
    void SelecionarModeloNota(const QString& Modelo);
    // The number as the model writes it: 9 digits for 57, 6 otherwise.
    static QString FormatarDocumento(const QString& Modelo, const QString& Numero);
    // The bill's carrier from the CNPJ of a CT-e key (characters 7 to 20).
    void LocalizarTransportadoraPelaChave();

    void edtCodTransp1Exit();
    // Leaving the number: a new bill's number is checked, a stored one loaded.
    void edtDocumentoExit();
    void edtChaveAcessoExit();
    void edtCodFornNotaExit();
    void btnLancarClick();
    void btnCalcularClick();
    void AbrirNotaClick();
    void spdFindClick();
    void spdFindTransp1Click();
    void spdFindTransp2Click();
    void spdFindCFOPClick();
    void spdFindNotaClick();
    void spdFindFornNotaClick();

    QComboBox* cboModelo{};
    TztEdit* edtCodTransp1{};
    QToolButton* spdFindTransp1{};
    TztEdit* edtNomeTransp1{};
    TztEdit* edtDocumento{};
    QToolButton* spdFind{};
    QTabWidget* PageControl1{};
    TDBEdit* edtCodTransp2{};
    QToolButton* spdFindTransp2{};
    TDBEdit* edtChaveAcesso{};
    TztDbValueCombobox* cboSituacao{};
    TztDbValueCombobox* cboTipo{};
    TztDbValueCombobox* cboFrete{};
    TztDbValueCombobox* cboTipoServico{};
    TztDbValueCombobox* cboModal{};
    TDBEdit* edtCFOP{};
    QToolButton* spdFindCFOP{};
    TDBEdit* edtVrTotal{};
    TztEdit* edtCodFornNota{};
    QToolButton* spdFindFornNota{};
    TztEdit* edtNomeFornNota{};
    TztEdit* edtNumNota{};
    QToolButton* spdFindNota{};
    QComboBox* cboModeloNota{};
    TztEdit* edtSerieNota{};
    TztButton* btnLancar{};
    TztButton* btnCalcular{};
    TztDBGrid* dbgItens{};
    TztDBGrid* dbgContasPagar{};
    QLabel* lblTotalTitulos{};
    TDataSource DSItens;
    TDataSource DSContasPagar;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    QWidget* PaginaGeral();
    QWidget* PaginaNotas();
    QWidget* PaginaContasPagar();
    QWidget* PaginaFechamento();
    void AtualizarTotal();
    void AjustarFormatoNota();

    TConhecimentosTransporte* FConhecimento = nullptr;  // owned by the form
    bool FCancelando = false;
};
