#include "fmDlgPesquisaMarcas.h"

#include <CustomEdit.h>
#include <DB.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

#include <limits>

TfrmDlgPesquisaMarcas::TfrmDlgPesquisaMarcas(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaMarcas"));
    SetCaption(QStringLiteral("Pesquisa de Marcas de Produtos"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código "), QStringLiteral("Descrição"), QStringLiteral("Nome Fabricante"),
                        QStringLiteral("Nome Fornecedor")});
    DefinirColunas({{"ID", "Código", 70},
                    {"DESCRICAO", "Descrição", 260},
                    {"COD_FABRICANTE", "Cód. Fabricante", 100},
                    {"NOME_FABRICANTE", "Nome Fabricante", 260}});
}

void TfrmDlgPesquisaMarcas::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    const int campo = cboCampo->currentIndex();
    if (campo == CampoPorCodigo) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(10);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(campo == CampoPorDescricao ? 60 : 55);
    }
}

// The brand's suppliers are joined only to be searched: distinct keeps a
// brand with several matching suppliers to one row.
void TfrmDlgPesquisaMarcas::MontarSQL() {
    Query1.Distinto = true;
    Query1.Campos = QStringLiteral("m.*, fab.arazaosocial nome_fabricante");
    Query1.Tabelas = QStringLiteral(
        "marcas m left join marcas_fornecedores mf on (m.id = mf.marca_id) left join fornecedor forn on "
        "(mf.cod_fornecedor = forn.acodfornecedor) left join fornecedor fab on (m.cod_fabricante = "
        "fab.acodfornecedor)");
    Query1.Condicoes.Clear();
    const int campo = cboCampo->currentIndex();
    const QString texto = edtWhat->Text().trimmed();
    static const char* const Colunas[] = {
        nullptr, "(cast(m.descricao as varchar(60) character set ISO8859_1) collate PT_BR)",
        "(cast(fab.arazaosocial as varchar(55) character set ISO8859_1) collate PT_BR)",
        "(cast(forn.arazaosocial as varchar(55) character set ISO8859_1) collate PT_BR)"};
    if (!texto.isEmpty() && campo == CampoPorCodigo) {
        bool ok = false;
        const qint64 id = texto.toLongLong(&ok);
        Query1.Condicoes.Add(QStringLiteral("(m.id = :codigo)"));
        DefinirParametro(QStringLiteral("codigo"),
                         ok && id >= 0 && id <= std::numeric_limits<int>::max() ? int(id) : -1);
    } else if (!texto.isEmpty() && campo > CampoPorCodigo && campo <= CampoPorFornecedor) {
        Query1.Condicoes.Add(QStringLiteral("(%1 like :texto)").arg(QLatin1String(Colunas[campo])));
        DefinirParametro(QStringLiteral("texto"), TextoLike(edtWhat->Text()));
    }
    static const char* const Ordens[] = {"m.id", "m.descricao", "fab.arazaosocial", "m.descricao"};
    OrdemAtual = QLatin1String(Ordens[campo >= 0 && campo <= CampoPorFornecedor ? campo : CampoPorDescricao]);
}

bool TfrmDlgPesquisaMarcas::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaMarcas>(Dados, [](TfrmDlgPesquisaMarcas& Dialogo, IBundle& D) {
        const int id = Dialogo.GetCodigo().toInt();
        D.SetInteger(QStringLiteral("id"), id);
        D.SetInteger(QStringLiteral("codigo"), id);
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}
