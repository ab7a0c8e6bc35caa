// Unit fmCadUsuarios: the users: identity, address, contact, the supervisor,
// seller and inactive flags, group membership and the password. The rights
// each user holds are edited from here.
#pragma once

#include <fmCadPessoa.h>

class QComboBox;
class QLabel;
class TDBCheckBox;
class TDBGrid;
class TDBMemo;
class TSpeedButton;
class TUsuarios;
class TztButton;

class TfrmCadUsuarios : public TfrmCadPessoa {
    Q_OBJECT
public:
    explicit TfrmCadUsuarios(QWidget* Owner = nullptr);
    ~TfrmCadUsuarios() override;

    TUsuarios& Usuarios() const { return *FUsuarios; }

    TDBEdit* edtEndereco{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCEP{};
    TSpeedButton* spdPesquisaCEP{};
    QComboBox* dlcbUF{};      // "AUF - name", the state's IBGE code kept aside
    QComboBox* dlcbCidade{};  // "IBGE code - name"; the name is what is stored
    TDBEdit* edtFone{};
    TDBEdit* edtEMail{};
    TDBMemo* memObservacoes{};
    QLabel* imgFoto{};  // shows GFOTO
    TztButton* btnAbrirFoto{};
    TztButton* btnLimparFoto{};
    TDBCheckBox* dckSupervisorGeral{};
    TDBCheckBox* dckSupervisorCx{};
    TDBCheckBox* DBCheckBox1{};
    TDBCheckBox* dckVendedor{};
    TDBEdit* edtCodVendedor{};
    TSpeedButton* spdPesquisaVendedor{};
    TztEdit* edtNomeVendedor{};  // display only
    TSpeedButton* spdPesquisa{};
    QLabel* lblGrupos{};
    TDBGrid* dbgGrupos{};
    QLabel* lblNovaSenha{};
    TztEdit* edtNovaSenha{};
    QLabel* lblConfirmeSenha{};
    TztEdit* edtConfirmeSenha{};
    TztButton* btnAlterarSenha{};
    TztButton* btnGerenciarAcessos{};

    void edtCodigoExitUsuario();
    void btnGerenciarAcessosClick();
    void btnAlterarSenhaClick();
    void edtCodVendedorExit();
    void btnAbrirFotoClick();
    void btnLimparFotoClick();
    // F3 and the search action: the search of the field being typed in (the
    // postal code, the seller, a membership's group), else the user search.
    void Pesquisar();
    void PesquisarUsuario();
    void PesquisarCEP();
    void PesquisarVendedor();
    // The group of the current membership row (a new row when there is none).
    void EscolherGrupo();

protected:
    // The rights editor for the user; tests replace it.
    virtual void EditarPermissoes(int Codigo);
    // The user search (inactive users included); true with the chosen code.
    // Tests replace it.
    virtual bool EscolherUsuario(int& Codigo);
    // The new-password dialog; ConferirAnterior checks the previous password
    // against the row on screen. Tests replace it.
    virtual bool SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha);
    // The picture-open dialog; true with the chosen file. Tests replace it.
    virtual bool EscolherFoto(QString& Arquivo);

    // The program file's major version; tests replace it.
    virtual int VersaoMaior() const;

    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void AntesExcluir() override;

private:
    void CriarComponentes();
    void MostrarSenhas(bool Visiveis);
    // Writes the user row and its group rows and commits, keeping the
    // transaction open; an error rolls back the same way and propagates.
    // GrupoDoNovo: a group of a new user, added once the user has its code.
    void AplicarUsuario(const QVariant& GrupoDoNovo = QVariant());
    void CarregarEstados();
    // The cities of the state selected in dlcbUF.
    void CarregarCidades();
    // Selects the row's state and city in the lists.
    void MostrarRegiao();
    void EscolherRegiao(const QString& Campo, const QVariant& Valor);
    // The seller's name for the stored seller code; empty when unknown.
    void MostrarVendedor();
    void MostrarFoto();
    // A new grupo_id brings its group's name into the membership row.
    void dsGruposDataChange(TField* Field);
    // The memo keeps Enter for new lines: the screen sees no keys first meanwhile.
    void memObservacoesFoco(QWidget* Anterior, QWidget* Atual);

    bool FMostrandoRegiao = false;

    TUsuarios* FUsuarios{};
    TDataSource dsGrupos;
};
