// The supplier console on 50 000 suppliers (--suppliers), each with two
// supplied-group lines and a contact: a name prefix (--prefix, default ALFA:
// one supplier in ten, listed once per group line). The screen's own path
// (TfrmConFornecedores: the conditions built with their bound value, the
// statement assembled, opened into the provider's packet and the client
// dataset, shown in the grid with the current party's groups, subgroups and
// contacts) against the same statement with the same bound value through the
// client library's cursor keeping the rows. Both sides' rows (code, name)
// are compared, sorted.
// Target: the screen's search within 3x of the cursor (ratio >= 0.33).
#include <fmConFornecedores.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <fbapi.h>

#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bench_con_fornecedores_impl {

namespace fbc = ClienteFirebird;

double Segundos(const QElapsedTimer& T) { return double(T.nsecsElapsed()) / 1e9; }

// Suppliers of ten first words, each supplying two of five groups and with
// one contact; one in seven inactive.
void Povoar(const QString& Banco, int Fornecedores) {
    fb::ConnectParams cp;
    cp.database = Banco;
    cp.user = QStringLiteral("QUINDORA");
    auto att = fb::Attachment::Open(cp);
    auto tra = att->Start();
    att->ExecuteImmediate(*tra, QStringLiteral("update or insert into tabparam (acodempresa) values ('1') "
                                               "matching (acodempresa)"));
    for (int i = 1; i <= 5; ++i)
        att->ExecuteImmediate(*tra, QStringLiteral("insert into classes (acodclasse, adescricao) values (%1, 'GRUPO %1')")
                                        .arg(i));
    att->ExecuteImmediate(*tra, QStringLiteral(R"(execute block as
declare i integer = 1;
declare palavras varchar(100) = 'ALFA    BETA    GAMA    DELTA   EPSILON ZETA    ETA     TETA    IOTA    CAPA    ';
begin
  while (i <= %1) do
  begin
    insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, afantasia, atipo, atipocadastro, linativo,
                            acgc, aendereco, acidade, auf, afone, cod_pais, nnumero)
    values (:i, '1', trim(substring(:palavras from mod(:i, 10) * 8 + 1 for 8)) || ' COMERCIO ' || :i || ' LTDA',
            'FANTASIA ' || :i, iif(mod(:i, 3) = 0, 'F', 'J'), iif(mod(:i, 4) = 0, 'B', 'F'),
            iif(mod(:i, 7) = 0, 'T', 'F'), lpad(:i, 14, '0'), 'RUA ' || :i, 'CAMPINAS', 'SP', '1933334444', '1058', :i);
    insert into fornecedores_classes (id, fornecedor_id, classe_id) values (2 * :i, :i, mod(:i, 5) + 1);
    insert into fornecedores_classes (id, fornecedor_id, classe_id) values (2 * :i + 1, :i, mod(:i + 2, 5) + 1);
    insert into fornecedores_contatos (id, fornecedor_id, nome, cargo, fone)
    values (:i, :i, 'CONTATO ' || :i, 'VENDAS', '1933335555');
    i = i + 1;
  end
end)")
                                    .arg(Fornecedores));
    tra->Commit();
}

QByteArray Digerir(QStringList Linhas) {
    Linhas.sort();
    return Comparacao::Resumo(Linhas.join(u'\n').toLatin1());
}

struct TResultado {
    double Total = 0;
    QByteArray Resumo;
    int Linhas = 0;
};

TResultado RodarTela(TfrmConFornecedores& Tela, const QString& Prefixo) {
    TResultado r;
    Tela.cboCampo->setCurrentIndex(TFiltroConFornecedores::PorRazaoSocial);
    Tela.edtProcura->SetText(Prefixo);
    QElapsedTimer t;
    t.start();
    Tela.btnPesquisarClick();
    QApplication::processEvents();  // the grids paint their first rows
    r.Total = Segundos(t);
    QStringList linhas;
    TClientDataSet& d = Tela.cdsDados;
    d.DisableControls();  // no detail look-up per row while reading the result back
    for (d.First(); !d.Eof(); d.Next())
        linhas << d.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsString() + u'|' +
                      d.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString();
    d.EnableControls();
    r.Linhas = int(linhas.size());
    r.Resumo = Digerir(linhas);
    return r;
}

// The screen's statement, its one parameter bound to the same pattern; every row kept, then read.
TResultado RodarCursor(const QString& Banco, const QString& Sql, const QString& Padrao) {
    const fbc::TLeituraPadrao l =
        fbc::LerComPadrao(Banco, fb::ConvertNamedParams(Sql).Text.toLatin1(), Padrao, "ACODFORNECEDOR", "ARAZAOSOCIAL",
                          false);
    TResultado r;
    r.Total = l.Segundos;
    r.Linhas = int(l.Linhas.size());
    r.Resumo = Digerir(l.Linhas);
    return r;
}

}  // namespace bench_con_fornecedores_impl

int main(int argc, char** argv) {
    using namespace bench_con_fornecedores_impl;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int fornecedores = int(Comparacao::Argumento(args, "--suppliers", 50000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));
    QString prefixo = QStringLiteral("ALFA");
    if (const qsizetype i = args.indexOf(QStringLiteral("--prefix")); i >= 0 && i + 1 < args.size())
        prefixo = args[i + 1].toUpper();

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("fornecedores.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, fornecedores);

    QDir::setCurrent(pasta.path());  // the grid's layout file
    TEstacaoBench estacao(pasta.path(), banco);
    int resultado = 1;
    {
        TFormPtr<TfrmConFornecedores> tela(TForm::Create<TfrmConFornecedores>());
        tela->resize(1200, 700);
        tela->show();
        QApplication::processEvents();
        const TResultado amostra = RodarTela(*tela, prefixo);
        const QString sql = tela->qry_Pesquisa.SQL().Text();
        std::printf("suppliers: %d, prefix %s, rows found: %d\n\n", fornecedores, qPrintable(prefixo), amostra.Linhas);
        const QString padrao = prefixo + u'%';
        const bool ok = Comparacao::Comparar(
            "search: the console's path against the client library's cursor",
            {"screen",
             [&] {
                 const TResultado r = RodarTela(*tela, prefixo);
                 return Comparacao::TRodada{r.Total, r.Resumo};
             }},
            {"cursor",
             [&] {
                 const TResultado r = RodarCursor(banco, sql, padrao);
                 return Comparacao::TRodada{r.Total, r.Resumo};
             }},
            rodadas, "target >= 0.33: the screen within 3x of the cursor");
        resultado = ok ? 0 : 1;
    }
    return resultado;
}
