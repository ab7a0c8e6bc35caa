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
    TResultado r;
    fbc::TStatus status;
    auto* att = fbc::Anexar(&status, Banco);
    const fb::ParsedSql convertido = fb::ConvertNamedParams(Sql);
    QElapsedTimer t;
    t.start();
    auto* tra = fbc::Iniciar(&status, att, false);
    auto* stmt = att->prepare(&status, tra, 0, convertido.Text.toLatin1().constData(), 3,
                              Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* entrada = stmt->getInputMetadata(&status);
    std::vector<unsigned char> parametros(entrada->getMessageLength(&status));
    const QByteArray padrao = Padrao.toLatin1();
    for (const fbc::TColuna& c : fbc::Colunas(&status, entrada)) {
        const unsigned short n = static_cast<unsigned short>(std::min<qsizetype>(padrao.size(), c.Tamanho));
        std::memcpy(parametros.data() + c.Deslocamento, &n, sizeof n);
        std::memcpy(parametros.data() + c.Deslocamento + 2, padrao.constData(), n);
        fbc::DefinirNulo(parametros.data(), c, false);
    }
    auto* meta = stmt->getOutputMetadata(&status);
    std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
    std::vector<unsigned char> linhas;
    auto* rs = stmt->openCursor(&status, tra, entrada, parametros.data(), meta, 0);
    while (rs->fetchNext(&status, mensagem.data()) == Firebird::IStatus::RESULT_OK)
        linhas.insert(linhas.end(), mensagem.begin(), mensagem.end());
    rs->close(&status);
    tra->commit(&status);
    r.Total = Segundos(t);
    const std::vector<fbc::TColuna> colunas = fbc::Colunas(&status, meta);
    unsigned codigo = 0, nome = 0;
    for (unsigned i = 0; i < colunas.size(); ++i) {
        const char* alias = meta->getAlias(&status, i);
        if (std::strcmp(alias, "ACODFORNECEDOR") == 0 && codigo == 0) codigo = i;
        if (std::strcmp(alias, "ARAZAOSOCIAL") == 0 && nome == 0) nome = i;
    }
    QStringList texto;
    for (size_t l = 0; l < linhas.size(); l += mensagem.size()) {
        const unsigned char* linha = linhas.data() + l;
        texto << fbc::Texto(linha, colunas[codigo]) + u'|' + fbc::Texto(linha, colunas[nome]);
    }
    r.Linhas = int(texto.size());
    r.Resumo = Digerir(texto);
    meta->release();
    entrada->release();
    stmt->free(&status);
    att->detach(&status);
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
