// Unit fmCadCartoesTaxas: the registries of the card fee tables, one screen
// per family over the same form: a table's code, description, start date,
// administrator and brand, and the grid of fees per number of instalments.
// The instalment family adds the read-only "Tipo" column (instalment 0 is
// the debit fee, painted apart). The table is kept on the screen until it is
// saved whole; a refused save keeps every row typed.
#pragma once

#include <dmCartoesTaxas.h>
#include <fmDlgPesquisaCodDesc.h>
#include <fmToolBarForm.h>

class QLabel;
class QTableWidget;
class TSpeedButton;
class TztEdit;

class TfrmCadCartoesTaxas : public TfrmToolBarForm {
    Q_OBJECT
public:
    ~TfrmCadCartoesTaxas() override;

    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    TztEdit* edtDescricao{};
    TztEdit* edtDataIni{};
    TztEdit* edtCodAdministradora{};
    TSpeedButton* spdFindAdministradora{};
    TztEdit* edtDescricaoAdministradora{};
    TztEdit* edtCodBandeira{};
    TSpeedButton* spdFindBandeira{};
    TztEdit* edtDescricaoBandeira{};
    QTableWidget* dbgItens{};
    QLabel* lblAtencao{};  // instalment family only
    TAction* actGerarParcelasAuto{};
    TAction* actLimparParcelas{};
    TAction* actNovaParcela{};     // Insert in the grid
    TAction* actExcluirParcela{};  // Ctrl+Delete in the grid

    // The table with that code on the screen; false (and nothing changed)
    // when there is none.
    bool Carregar(int Codigo);
    const TTabelaTaxasCartoes& Tabela() const { return FTabela; }
    bool Alterado() const { return FEstado != esNavegando; }

    // Leaving the code, the administrator and the brand (also run by the tests).
    void edtCodigoExit();
    void edtCodAdministradoraExit();
    void edtCodBandeiraExit();
    // "Gerar Parcelas Automaticamente" with Quantidade rows (the action asks it).
    void GerarParcelas(int Quantidade);

protected:
    TfrmCadCartoesTaxas(const TCartoesTaxas& Regras, const QString& Caption, const QString& ChaveDireito,
                        const QString& MensagemExclusao, bool ComTipo, QWidget* Owner);

    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void FormCloseQuery(bool& CanClose) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    virtual bool PesquisarTabela(IBundlePtr& Dados) = 0;

private:
    enum TEstado { esNavegando, esIncluindo, esEditando };
    void CriarComponentes();
    void Mostrar();
    void MostrarLinhas();
    void MostrarLinha(int Linha, const TTaxaParcelaCartao& Taxa);
    void NovaParcela();
    void LerTela();
    void Alterar();
    void LiberarCodigo();
    void PesquisarAdministradora();
    void PesquisarBandeira();
    void PesquisarCodigo();
    void PintarLinha(int Linha);
    void ItemAlterado(int Linha, int Coluna);

    const TCartoesTaxas& FRegras;
    QString FMensagemExclusao;
    bool FComTipo;
    TTabelaTaxasCartoes FTabela;
    TEstado FEstado = esNavegando;
    bool FMostrando = false;
};

class TfrmCadCartoesAntecipacao : public TfrmCadCartoesTaxas {
    Q_OBJECT
public:
    explicit TfrmCadCartoesAntecipacao(QWidget* Owner = nullptr);

protected:
    bool PesquisarTabela(IBundlePtr& Dados) override;

private:
    TCartoesAntecipacao FRegrasAntecipacao;
};

class TfrmCadCartoesParcelas : public TfrmCadCartoesTaxas {
    Q_OBJECT
public:
    explicit TfrmCadCartoesParcelas(QWidget* Owner = nullptr);

protected:
    bool PesquisarTabela(IBundlePtr& Dados) override;

private:
    TCartoesParcelas FRegrasParcelas;
};

// The search of a family's tables by code or description; on Ok "id",
// "codigo", "bandeira_id", "adm_id", "descricao" and "dt_ini".
class TfrmDlgPesquisaCartoesTaxas : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    TfrmDlgPesquisaCartoesTaxas(const QString& Tabela, const QString& Caption, QWidget* Owner);
    template <class TDialogo>
    static bool Executar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return FTabela; }

private:
    QString FTabela;
};

class TfrmDlgPesquisaCartoesAntecipacao : public TfrmDlgPesquisaCartoesTaxas {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCartoesAntecipacao(QWidget* Owner = nullptr);
    static bool Pesquisar(IBundlePtr& Dados);
};

class TfrmDlgPesquisaCartoesParcelas : public TfrmDlgPesquisaCartoesTaxas {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCartoesParcelas(QWidget* Owner = nullptr);
    static bool Pesquisar(IBundlePtr& Dados);
};
