#include "fmDlgPesquisaConta.h"

#include <Forms.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace fmDlgPesquisaConta_impl {

TDBEdit* NovoDetalhe(QWidget* Pai, TDataSource& Fonte, const char* Nome, const char* Campo) {
    auto* edit = new TDBEdit(Pai, QString::fromLatin1(Nome));
    edit->SetReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->SetColor(QColor(192, 192, 192));
    edit->SetDataSource(&Fonte);
    edit->SetDataField(QString::fromLatin1(Campo));
    return edit;
}

}  // namespace fmDlgPesquisaConta_impl

using namespace fmDlgPesquisaConta_impl;

TfrmDlgPesquisaConta::TfrmDlgPesquisaConta(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaConta"));
    SetCaption(QStringLiteral("Pesquisa Conta"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Nome"), QStringLiteral("Numero"), QStringLiteral("Cliente"),
                        QStringLiteral("Fornecedor")});
    cboCampo->setCurrentIndex(CampoNome);
    DefinirColunas({{"ID", "ID", 47}, {"NOME", "Nome", 188}, {"NUMERO", "Número", 133}});
    edtNome = NovoDetalhe(AreaDetalhes(), DataSource1, "edtNome", "NOME");
    edtNumero = NovoDetalhe(AreaDetalhes(), DataSource1, "edtNumero", "NUMERO");
    edtProprietario = NovoDetalhe(AreaDetalhes(), DataSource1, "edtProprietario", "COD_PROPRIETARIO");
    edtProprietario->setFixedWidth(80);
    auto* g = new QGridLayout(AreaDetalhes());
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Nome:"), AreaDetalhes()), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Número:"), AreaDetalhes()), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cód. Prop."), AreaDetalhes()), 0, 2);
    g->addWidget(edtNome, 1, 0);
    g->addWidget(edtNumero, 1, 1);
    g->addWidget(edtProprietario, 1, 2);
    g->setColumnStretch(0, 1);
}

// The text typed reaches the statement only as a parameter: a prefix of the
// name or number (as typed when it holds "%"), or the owner's code.
void TfrmDlgPesquisaConta::MontarSQL() {
    Query1.Campos = QStringLiteral("o.id, o.nome, o.numero, o.cliente_id, o.fornecedor_id, "
                                   "coalesce(o.cliente_id, o.fornecedor_id) cod_proprietario");
    Query1.Tabelas = QStringLiteral("contas o");
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("o.acodempresa = :acodempresa"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    if (Tipos != -1 && Tipos != 7) {
        if (Tipos & TipoSemDono) Query1.Condicoes.Add(QStringLiteral("o.cliente_id is null and o.fornecedor_id is null"));
        QStringList letras;
        if (Tipos & TipoDebito) letras << QStringLiteral("'D'");
        if (Tipos & TipoCredito) letras << QStringLiteral("'C'");
        if (Tipos & TipoGrupo) letras << QStringLiteral("'G'");
        if (!letras.isEmpty()) Query1.Condicoes.Add(QStringLiteral("o.tipo in (") + letras.join(u',') + u')');
    }
    const int campo = cboCampo->currentIndex();
    static const char* const Ordens[] = {"o.nome", "o.numero", "o.cliente_id", "o.fornecedor_id"};
    if (campo < CampoNome || campo > CampoFornecedor)
        throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    OrdemAtual = QLatin1String(Ordens[campo]);
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    if (campo == CampoNome || campo == CampoNumero) {
        Query1.Condicoes.Add(QStringLiteral("upper(%1) like :texto").arg(QLatin1String(Ordens[campo])));
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
    } else {
        Query1.Condicoes.Add(QStringLiteral("%1 = :dono").arg(QLatin1String(Ordens[campo])));
        DefinirParametro(QStringLiteral("dono"), StrToIntDef(texto, -1));
    }
}

bool TfrmDlgPesquisaConta::Executar(int& ContaID, int Tipos) {
    TFormPtr<TfrmDlgPesquisaConta> dialogo(TForm::Create<TfrmDlgPesquisaConta>());
    dialogo->Tipos = Tipos;
    if (dialogo->ShowModal() != mrOk || dialogo->Query1.IsEmpty()) return false;
    ContaID = dialogo->Query1.FieldByName(QStringLiteral("id")).AsInteger();
    return true;
}
