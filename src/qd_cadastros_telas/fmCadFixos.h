// Unit fmCadFixos: the registry screen both kinds of fixed monthly entry
// share: the entry's fields, its searches, the checks before a save and the
// total of the active entries. Each kind creates its business object and
// names its participant.
#pragma once

#include <fmCadDataSet.h>

#include <DB.h>

#include <QString>

#include <span>

class QLabel;
class TDBCheckBox;
class TDBEdit;
class TFixos;
class TztDbValueCombobox;
class TztEdit;

// A code of the title document-type table and the caption the screen shows.
struct TTipoDocumento {
    const char* Codigo;
    const char* Legenda;  // UTF-8
};

class TfrmCadFixos : public TfrmCadDataSet {
    Q_OBJECT
public:
    ~TfrmCadFixos() override;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TDataSource DSTotal;

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TSpeedButton* SpeedButton3{};
    QLabel* lblDescricao{};
    TDBEdit* dbeDescricao{};
    QLabel* lblDocumento{};
    TDBEdit* dbeDocumento{};
    QLabel* lblDia{};
    TDBEdit* dbeDia{};
    QLabel* lblCategoria{};
    TDBEdit* dbeCategoria_ID{};
    TDBEdit* edtDescCateg{};
    TSpeedButton* spdFindCategoria{};
    QLabel* lblParticipante{};
    TDBEdit* dbeFornecedor_ID{};
    TDBEdit* edtNomeForn{};
    TSpeedButton* spdFindForn{};
    QLabel* lblValor{};
    TDBEdit* dbeValor{};
    TDBCheckBox* dckInativo{};
    QLabel* lblTotal{};
    TDBEdit* edtTotal{};
    QLabel* lblTipoDoc{};
    TztDbValueCombobox* cboTipoDoc{};
    QLabel* lblBanco{};
    TDBEdit* dbeBanco{};
    TDBEdit* edtNomeBanco{};
    TSpeedButton* spdFindBanco{};
    QLabel* lblCentroCusto{};
    TDBEdit* edtCentroCusto{};
    TDBEdit* edtDescrCentroCusto{};
    TSpeedButton* spdFindCentroCusto{};

protected:
    explicit TfrmCadFixos(QWidget* Owner = nullptr);

    // The entry search and the participant search of the kind.
    virtual void PesquisarFixo() = 0;
    virtual void PesquisarParticipante() = 0;
    // What the kind shows or hides for the entry's document type.
    virtual void AtualizarCobranca() {}

    // Binds the screen to the kind's object (owned by the kind), then runs
    // the base creation.
    void Vincular(TFixos* Fixos);
    TFixos* Fixos() const { return FFixos; }
    // The document types the kind offers, in order.
    void DefinirTiposDoc(std::span<const TTipoDocumento> Tipos);
    // A row of the kind's own under the shared fields.
    void AdicionarLinha(QLabel* Rotulo, QWidget* Controle, int Colunas);
    // Leaving Controle while the entry is being typed asks whether to save
    // now (caption Titulo); Yes saves.
    void PerguntarGravarAoSair(QWidget* Controle, const QString& Titulo);

    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void DSDadosStateChange() override;
    void edtCodigoExit();
    void dbeDocumentoExit();
    // The screen's own checks, in order; false after the warning.
    bool Validar();
    // Shows the searched code: the entry is loaded when the code is left.
    void MostrarCodigo(const QVariant& Codigo);
    // Sets Campo to Valor, entering edit when browsing.
    void Atribuir(const QString& Campo, const QVariant& Valor);
    void PesquisarCategoria();
    void PesquisarBanco();
    void PesquisarCentroCusto();
    // A code-and-description search over Tabela; the chosen code, Null when left.
    static QVariant PesquisarTabela(const char* Codigo, const char* Descricao, const char* Tabela, const char* Titulo);

private:
    void CriarComponentes();
    void LiberarCodigo(const QString& Texto);
    TFixos* FFixos = nullptr;  // not owned
};
