// Unit fmDlgPesquisaContasContabeis: the search in which a user picks an
// account of the chart of ledger accounts. The caller decides which part of
// the chart is offered through filter keys: analytic or synthetic accounts,
// debit or credit accounts, and the subtrees under root accounts given by
// their CICC codes.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

#include <QString>
#include <QVariantMap>

class TfrmDlgPesquisaContasContabeis : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaContasContabeis(QWidget* Owner = nullptr);

    enum { CampoPorCodigo = 0, CampoPorNome = 1 };

    // Dados is always a new bundle; on Ok it holds the chosen account's
    // "codigo", "nome", "tipo" and "classificacao" (upper case) and the
    // result is true. Keys present in Filtros overwrite the defaults.
    static bool Executar(IBundlePtr& Dados, const IConfigurationPtr& Filtros);
    // Every kind of account, the whole chart.
    static bool Pesquisar(IBundlePtr& Dados);
    // Filtros as "key=value;key=value", over a copy of the defaults when
    // PartirDoPadrao, else over nothing.
    static bool PesquisarComFiltros(IBundlePtr& Dados, const QString& Filtros, bool PartirDoPadrao);

    // The four kinds offered (True each), no root: what a search starts from.
    // Never changed: the searches work on copies.
    static const IConfiguration& FiltrosPadrao();

    // The filter configuration of this dialog.
    IConfiguration& Filtros() const { return *FFiltros; }

    // The statement for the current field and text; the values it needs
    // (the typed text, the root codes) are bound, never written into it.
    QString MontarTextoSQL(QVariantMap& Parametros) const;

protected:
    void CampoAlterado() override;
    void ExecutarPesquisa() override;

private:
    void CriarComponentes();
    void Abrir();
    void TituloClicado(TColumn& Column);

    IConfigurationPtr FFiltros;
    QString FOrdemTitulo;  // set by a click on a grid title until the next search
};
