/*
 * Lets the user pick a delivery person on top of the general person search, supplying the field
 * names, columns and table and leaving the restriction by typed text to a base helper. Pesquisar
 * opens the dialog modally; each search builds its statement in MontarSQL, and on OK the code and
 * name are read from the query's current row.
 */
#include "fmDlgPesquisaEntregadores.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBEdits.h>

#include <QComboBox>

TfrmDlgPesquisaEntregadores::TfrmDlgPesquisaEntregadores(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaEntregadores"));
    SetCaption(QStringLiteral("Pesquisa de Entregadores"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Apelido")});
    cboCampo->setCurrentIndex(CampoPorNome);
    edtCodigo->SetDataField(QStringLiteral("ACODENTREGADOR"));
    edtNome->SetDataField(QStringLiteral("ANOME"));
    DefinirColunas({
        {"ACODENTREGADOR", "Código", 60},
        {"ANOME", "Nome", 260},
        {"AAPELIDO", "Apelido", 150},
    });
}

void TfrmDlgPesquisaEntregadores::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    // Runs after the base handler so that this limit is the one left standing: 30 characters for
    // the nickname, 45 for code and name.
    LimitarTexto(cboCampo->currentIndex() == CampoPorApelido ? 30 : 45);
}

void TfrmDlgPesquisaEntregadores::MontarSQL() {
    Query1.Campos = QStringLiteral("o.acodentregador, o.anome, o.aapelido");
    Query1.Tabelas = QStringLiteral("entregadores o");
    Query1.Condicoes.Clear();
    if (!ExibirInativos) Query1.Condicoes.Add(QStringLiteral("o.inativo = 'F'"));
    // The helper adds the condition for the chosen field; false means it handled none, and the
    // search stops rather than run unfiltered.
    if (!RestringirPorCodigoNomeApelido(QStringLiteral("o.acodentregador")))
        throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
}

bool TfrmDlgPesquisaEntregadores::Pesquisar(IBundlePtr& Resultado, bool ExibirInativos) {
    // Made before the dialog opens, so a cancelled search hands back an empty bundle, not the
    // caller's old one.
    Resultado = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaEntregadores> dialogo(TForm::Create<TfrmDlgPesquisaEntregadores>());
    dialogo->ExibirInativos = ExibirInativos;
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Resultado->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODENTREGADOR")).AsInteger());
    Resultado->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ANOME")).AsString());
    return true;
}
