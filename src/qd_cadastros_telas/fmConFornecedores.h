// Unit fmConFornecedores: the supplier console — the parties of table
// fornecedor filtered by a typed text, activity, supplied group and subgroup,
// registration and person kind, listed once per supplied group with the
// current party's groups, subgroups and contacts beside; a double-click opens
// the registry on the party.
#pragma once

#include "uConsultaFornecedores.h"

#include <fmConGenerica.h>
#include <IBQuery.h>
#include <uAppCore.h>

#include <functional>

class QCheckBox;
class QComboBox;
class TColumn;
class TSpeedButton;

class TfrmConFornecedores : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConFornecedores(QWidget* Owner = nullptr);
    ~TfrmConFornecedores() override;

    // The product group and subgroup searches and descriptions of the
    // product registries, which this library cannot link: the program sets
    // them at start-up (the supplier registry's supplied groups use the same).
    // A search gives the chosen "codigo" and "descricao"; unset, nothing opens
    // and no description is found.
    struct TServicos {
        std::function<bool(IBundlePtr& Dados)> PesquisarClasse;
        std::function<bool(IBundlePtr& Dados)> PesquisarSubClasse;
        std::function<bool(int Codigo, QString& Descricao)> DescricaoClasse;
        std::function<bool(int Codigo, QString& Descricao)> DescricaoSubClasse;
    };
    static TServicos& Servicos();

    QComboBox* cboInativos{};
    QCheckBox* chkClasse{};
    TztEdit* edtClasse{};
    TSpeedButton* spdClasse{};
    TztEdit* edtNomeClasse{};
    QCheckBox* chkSubclasse{};
    TztEdit* edtSubclasse{};
    TSpeedButton* spdSubclasse{};
    TztEdit* edtNomeSubClasse{};
    QCheckBox* chkTipoCadastro{};
    QComboBox* cboTipoCadastro{};
    QCheckBox* chkTipoPessoa{};
    QComboBox* cboTipoPessoa{};
    TztDBGrid* dbgClasses{};
    TztDBGrid* dbgSubClasses{};
    TztDBGrid* dbgContatos{};
    // Never shown: its visible columns are what the listing prints. Only
    // "Escolher Campos" changes them, for both grids at once; the saved
    // layout of the result grid does not.
    TztDBGrid* dbgImpressao{};

    TIBQuery qryClasses;
    TIBQuery qrySubClasses;
    TIBQuery qryContatos;
    TDataSource DSClasses;
    TDataSource DSSubClasses;
    TDataSource DSContatos;

    // The filters as the controls hold them.
    TFiltroConFornecedores Filtro() const;
    void btnPesquisarClick();
    void dbgResultadosTitleClick(TColumn& Coluna);
    void dbgResultadosDblClick();
    void edtClasseExit();
    void edtSubclasseExit();
    void spdClasseClick();
    void spdSubclasseClick();
    void actImprimirExecute();
    void mnuEscolherCamposClick();

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CriarFiltros();
    void CriarDetalhes();
    // Reopens the result with the last search's conditions and the current ordering.
    void Reabrir();
    void ContarRegistros();
    // The current party's groups, subgroups and contacts, then the count.
    void AbrirDetalhes();
    // The group's (or subgroup's) name beside its code; an unknown code
    // unticks the filter box, a code above 0 ticks it.
    void MostrarGrupo(TztEdit* Codigo, TztEdit* Nome, QCheckBox* Filtro,
                      const std::function<bool(int, QString&)>& Descricao, const QString& NaoCadastrado);
    void PesquisarGrupo(const char* Programa, const std::function<bool(IBundlePtr&)>& Pesquisa, TztEdit* Codigo,
                        TztEdit* Nome);
    TCondicoesNotas FCriterios;
    // Set while "Pesquisar" opens the result: the details and the count wait
    // until its first rows are painted.
    bool FDetalhesAdiados = false;
};
