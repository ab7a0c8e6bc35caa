// Unit fmCadLocalidades: the registries of the address tables every person
// registry and the postal-code search read — municipalities (cidade), postal
// codes (ceps) and districts (bairro). None tests a right to include, save
// or delete; the postal-code registry tests the query right "CEPS" before
// its search.
#pragma once

#include <DB.h>
#include <dmConsulta.h>
#include <fmCad2Flds.h>
#include <uAppCore.h>

#include <functional>

class QComboBox;
class QGridLayout;
class TBairros;
class TCEPS;
class TCidades;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TRegioes;

// What the three share: their fields below the code and name, the code edit
// open only while browsing, F3 by the focused edit.
class TfrmCadLocalidade : public TfrmCad2Flds {
    Q_OBJECT
public:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    explicit TfrmCadLocalidade(QWidget* Owner = nullptr);
    void DSDadosStateChange() override;
    // Changes of the bound row's fields (Null: a new row or scroll).
    virtual void DSDadosDataChange(TField* Field) { Q_UNUSED(Field); }

    // A data-aware edit of Campo taking digits only or upper-cased text.
    TDBEdit* NovoEdit(const char* Nome, const char* Campo, int Largura, bool Digitos);
    // A row of the form's fields: the caption, the control and what follows it.
    void Linha(const QString& Rotulo, QWidget* Controle, QWidget* Depois = nullptr, QWidget* Ao = nullptr);
    // A search button beside a code edit: Acao on click and on F3 in Edit.
    TSpeedButton* BotaoPesquisa(const char* Nome, QWidget* Edit, std::function<void()> Acao);
    // The bound row in edit mode, as a search writes into it.
    TDataSet& EditarRegistro();

private:
    QGridLayout* FGrade = nullptr;
    QList<std::pair<QWidget*, std::function<void()>>> FPesquisasF3;
};

class TfrmCadCidades : public TfrmCadLocalidade {
    Q_OBJECT
public:
    explicit TfrmCadCidades(QWidget* Owner = nullptr);
    ~TfrmCadCidades() override;

    TDBEdit* edtCodigo_Municipio{};
    QComboBox* dlcbUF{};  // the state, written to UF_COD_IBGE
    TCidades* Cidades() const { return FCidades; }

protected:
    void FormCreate() override;
    void Gravar() override;
    void DSDadosDataChange(TField* Field) override;

private:
    void dlcbUFChange();
    TCidades* FCidades = nullptr;  // owned by the form
    TRegioes* FRegioes = nullptr;  // owned by the form
};

class TfrmCadCEPs : public TfrmCadLocalidade {
    Q_OBJECT
public:
    explicit TfrmCadCEPs(QWidget* Owner = nullptr);
    ~TfrmCadCEPs() override;

    TDBLookupComboBox* lkTipos_Logradouro{};
    TDBEdit* edtComplemento{};
    TDBLookupComboBox* dlcbUF{};
    TDBEdit* edtCodCidade{};
    TDBText* lblNomeCidade{};
    TDBEdit* edtCodBairro{};
    TDBText* lblNomeBairro{};
    TCEPS* CEPs() const { return FCEPs; }

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Pesquisar() override;
    void DSDadosDataChange(TField* Field) override;

private:
    void PesquisarCidade();
    void PesquisarBairro();
    TCEPS* FCEPs = nullptr;        // owned by the form
    TRegioes* FRegioes = nullptr;  // owned by the form
    IConsultaPtr FTipos;
    TDataSource DSRegioes;
    TDataSource DSTipos;
};

class TfrmCadBairros : public TfrmCadLocalidade {
    Q_OBJECT
public:
    explicit TfrmCadBairros(QWidget* Owner = nullptr);
    ~TfrmCadBairros() override;

    TDBEdit* edtCodCidade{};
    TDBText* lblNomeCidade{};
    TBairros* Bairros() const { return FBairros; }

protected:
    void FormCreate() override;
    void Gravar() override;
    void DSDadosDataChange(TField* Field) override;

private:
    void PesquisarCidade();
    TBairros* FBairros = nullptr;  // owned by the form
};
