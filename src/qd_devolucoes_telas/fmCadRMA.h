// Unit fmCadRMA: the registry on which the staff open an RMA for a product a
// customer brought back, complete its data and documents, attach files and
// read its history. The rules are TRMA's; the screen adds the searches, the
// locking of what the notes already linked settle, and the attachments.
#pragma once

#include <fmCadDataSet.h>

class QLabel;
class QTabWidget;
class QTableWidget;
class QPushButton;
class TDBEdit;
class TDBMemo;
class TRMA;
class TSpeedButton;
class TztDbValueCombobox;
class TztEdit;

class TfrmCadRMA : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadRMA(QWidget* Owner = nullptr);
    ~TfrmCadRMA() override;

    TztEdit* edtNumRMA{};
    TSpeedButton* spdFindRMA{};
    TDBEdit* edtDhAbertura{};
    TDBEdit* edtCodMotivo{};
    TDBEdit* edtDescrMotivo{};
    TSpeedButton* spdFindMotivo{};
    TDBEdit* edtNumRMAFabricante{};
    TDBEdit* edtStatus{};
    TztDbValueCombobox* cboFinalidade{};
    TDBEdit* edtDhConclusao{};
    TDBEdit* edtCpfCnpj{};
    TSpeedButton* spdFindCliente{};
    TDBEdit* edtCodCliente{};
    TDBEdit* edtNomeCliente{};
    TDBMemo* memDescricao{};
    QTabWidget* pgcPaginas{};
    // Documents: sale, entry, shipment, return, delivery.
    TDBEdit* edtChave[5]{};
    TSpeedButton* spdFindDoc[5]{};  // spdFindVenda ... spdFindSaida
    TSpeedButton* spdVerDoc[5]{};
    TDBEdit* edtDtEmissaoVenda{};
    TDBEdit* edtCodProduto{};
    TSpeedButton* spdFindProduto{};
    TDBEdit* edtDescrProduto{};
    TDBEdit* edtNumSerie{};
    // Attachments and history.
    QTableWidget* grdAnexos{};
    TztEdit* edtDescricaoAnexo{};
    TztEdit* edtAnexo{};
    QPushButton* btnSelecionarAnexo{};
    QPushButton* btnInserirAnexo{};
    QPushButton* btnAbrirAnexo{};
    QPushButton* btnExcluirAnexo{};
    QTableWidget* grdHistorico{};

    TRMA* RMA() const { return FRMA; }

    // Opens the registry; the query right on "RMA" first.
    static void Exibir();

    // Loads the RMA of the typed number (the number edit's exit).
    void CarregarNumero();
    void PesquisarRMA();
    void PesquisarMotivo();
    void PesquisarCliente();
    void PesquisarProduto();
    // The note search of document Indice (0 sale ... 4 delivery): its key
    // into the RMA, which links the note.
    void PesquisarDocumento(int Indice);
    // The linked note of document Indice in the note viewer; none: nothing.
    void VerDocumento(int Indice);
    void EscolherAnexo();
    // Attaches the chosen file: a JPEG reduced first; refusals in boxes.
    void InserirAnexo();
    void AbrirAnexo();
    void ExcluirAnexo();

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
    QWidget* CriarPaginaDocumentos();
    QWidget* CriarPaginaAnexos();
    QWidget* CriarPaginaHistorico();
    void Bloquear();
    void AtualizarDetalhes();
    void ExigirConsulta() const;
    // A CPF/CNPJ typed with no customer of the company: registered on the
    // spot when the user says so; otherwise the value is not taken.
    void ConferirClienteNovo(TField& Campo);
    TRMA* FRMA = nullptr;  // owned by the form
};
