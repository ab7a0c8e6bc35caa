// Unit fmLanOcorrencias: "Lançamento de Ocorrências": occurrences (goods
// held aside for a customer, typically for a warranty claim) are typed with
// their lines, saved with their stock postings in the screen's session,
// deleted and printed as warranty tickets.
#pragma once

#include <fmCadDataSet.h>

class QComboBox;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TOcorrencias;
class TztDBGrid;
class TztEdit;

class TfrmLanOcorrencias : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmLanOcorrencias(QWidget* Owner = nullptr);
    ~TfrmLanOcorrencias() override;

    TOcorrencias* Ocorrencia() const { return FOcorrencia; }
    bool Inserindo() const { return FInserindo; }

    // Leaving the number: the occurrence, or "Registro não encontrado".
    void edtNumeroExit();
    void spdFindOcorrenciaClick();
    void spdFindClienteClick();
    // F3 on the grid's product and manufacturer columns.
    void PesquisarProdutoDaLinha();
    void PesquisarFabricanteDaLinha();
    // F4: the open occurrences of the line's product.
    void ListarOcorrenciasDoProduto();
    // One warranty ticket per line.
    void Imprimir();

    TztEdit* edtNumero{};
    QToolButton* spdFindOcorrencia{};
    TDBEdit* edtDataLanc{};
    TDBEdit* edtCliente{};
    QToolButton* spdFindCliente{};
    TDBEdit* edtNomeCliente{};
    QComboBox* cbxStatus{};
    TDBEdit* edtPrevRetorno{};
    TDBEdit* edtJustificativa{};
    TDBMemo* mmoObservacoes{};
    TztDBGrid* dbgItens{};
    TDataSource DSItens;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    // Applies and commits the session; false when a row was refused.
    bool Aplicar();
    void MostrarStatus();

    TOcorrencias* FOcorrencia = nullptr;  // owned by the form
    bool FInserindo = false;
};
