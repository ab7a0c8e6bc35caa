// Two customer-registry figures, on a copy of the template database (forced
// writes off), each reference on the client library's own API.
//
// 1. The postal-code search by prefix: N codes (--codes, default 1 000 000)
//    spread over 27 states, streets and districts; the dialog's search
//    (TfrmDlgPesquisaCEP: its statement built from the field and the text,
//    bound, opened into its grid's dataset) against the very statement the
//    dialog ran, prepared once and fetched into memory with the same bound
//    text. Each round asks every prefix of --prefixes (default 200)
//    five-digit prefixes; both sides must list the same codes in the same
//    order. Only the searches are timed, not the reading of the answers.
// 2. A customer with its five details: --customers (default 300) customers,
//    each with three addresses, an employer, two references, an attachment
//    and two payment forms. TClientesMD opens each one, changes its name and
//    saves (one provider apply, commit) against the same statements run bare:
//    the customer and its five detail selects with every row and blob read,
//    one update, one commit. Both sides leave the same names.
// Target: the search within 1.5x of the raw query; the customer within 3x.
#include <dmClientesMD.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fbapi.h>
#include <fmDlgPesquisaCEP.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <ztButton.h>

#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace bench_clientes_impl {

namespace fbc = ClienteFirebird;

double Segundos(const QElapsedTimer& T) { return double(T.nsecsElapsed()) / 1e9; }

void SemearCeps(fb::Attachment& Att, int Codigos) {
    auto tra = Att.Start();
    Att.ExecuteImmediate(*tra, QStringLiteral("insert into tipos_lograd (id, tipo) values (20, 'RUA')"));
    auto cidade = Att.Prepare(*tra, QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, "
                                                   "uf_cod_ibge) values (:i, :n, :c, 35)"));
    auto bairro = Att.Prepare(*tra, QStringLiteral("insert into bairro (bairro_id, bairro_descricao, "
                                                   "cidade_cod_ibge) values (:i, :n, :c)"));
    for (int i = 1; i <= 500; ++i) {
        fb::ParamValues p;
        p.Set(QStringLiteral("i"), i);
        p.Set(QStringLiteral("n"), QStringLiteral("CIDADE %1").arg(i));
        p.Set(QStringLiteral("c"), QStringLiteral("35%1").arg(i, 5, 10, QLatin1Char('0')));
        cidade->Execute(*tra, p);
        p.Set(QStringLiteral("n"), QStringLiteral("BAIRRO %1").arg(i));
        bairro->Execute(*tra, p);
    }
    auto cep = Att.Prepare(*tra, QStringLiteral("insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, "
                                                "aviso_desativado) values (:c, 20, :l, 'SP', :b, 'F')"));
    // Codes from 10000000 in steps of 89: a five-digit prefix holds about 11.
    for (int i = 0; i < Codigos; ++i) {
        fb::ParamValues p;
        p.Set(QStringLiteral("c"), QString::number(10000000 + qint64(i) * 89));
        p.Set(QStringLiteral("l"), QStringLiteral("RUA NUMERO %1").arg(i % 5000));
        p.Set(QStringLiteral("b"), 1 + i % 500);
        cep->Execute(*tra, p);
        if (i % 100000 == 99999) {
            tra->Commit();
            tra = Att.Start();
            cep = Att.Prepare(*tra, QStringLiteral("insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, "
                                                   "aviso_desativado) values (:c, 20, :l, 'SP', :b, 'F')"));
        }
    }
    tra->Commit();
}

QStringList Prefixos(int N, int Codigos) {
    QStringList r;
    const qint64 ultimo = 10000000 + qint64(Codigos) * 89;
    for (int i = 0; i < N; ++i) r << QString::number(10000000 + (ultimo - 10000000) / N * i).left(5);
    return r;
}

struct TBusca {
    Comparacao::TRodada Rodada;
    QString Sql;  // the statement the dialog ran, for the reference
};

TBusca PesquisarDialogo(const QStringList& Prefixos) {
    TFormPtr<TfrmDlgPesquisaCEP> f(TForm::Create<TfrmDlgPesquisaCEP>());
    f->cboCampo->setCurrentIndex(TfrmDlgPesquisaCEP::CampoPorCEP);
    QByteArray texto;
    qint64 nanos = 0;
    long long linhas = 0;
    QElapsedTimer relogio;
    for (const QString& p : Prefixos) {
        f->edtWhat->SetText(p);
        relogio.start();
        f->btnPesquisar->Click();
        nanos += relogio.nsecsElapsed();
        TztIBQuery& q = f->Query1;
        for (q.First(); !q.Eof(); q.Next()) texto += q.FieldByName(QStringLiteral("ACEP")).AsString().toLatin1() + '\n';
        linhas += q.RecordCount();
    }
    std::printf("  dialog: %lld rows\n", linhas);
    return {{nanos / 1e9, Comparacao::Resumo(texto)}, f->Query1.SQL().Text()};
}

// The dialog's statement, its ":cep" now "?", prepared once a round; every
// prefix's rows kept as the engine's messages in one buffer, read only after
// the clock.
Comparacao::TRodada PesquisarDireto(Firebird::IAttachment* att, const QString& Sql, const QStringList& Prefixos) {
    fbc::TStatus status;
    const QByteArray texto_sql = fb::ConvertNamedParams(Sql).Text.toLatin1();
    std::vector<unsigned char> linhas;
    QElapsedTimer relogio;
    relogio.start();
    auto* tra = fbc::Iniciar(&status, att, false);
    auto* stmt = att->prepare(&status, tra, 0, texto_sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    auto* entrada = stmt->getInputMetadata(&status);
    auto* meta = stmt->getOutputMetadata(&status);
    const size_t tamanho = meta->getMessageLength(&status);
    std::vector<unsigned char> parametros(entrada->getMessageLength(&status));
    const std::vector<fbc::TColuna> colunasEntrada = fbc::Colunas(&status, entrada);
    for (const QString& p : Prefixos) {
        for (const fbc::TColuna& c : colunasEntrada) fbc::DefinirTexto(parametros.data(), c, p.toLatin1());
        auto* rs = stmt->openCursor(&status, tra, entrada, parametros.data(), meta, 0);
        for (size_t fim = linhas.size();; fim = linhas.size()) {
            linhas.resize(fim + tamanho);
            if (rs->fetchNext(&status, linhas.data() + fim) != Firebird::IStatus::RESULT_OK) {
                linhas.resize(fim);
                break;
            }
        }
        rs->close(&status);
    }
    tra->commit(&status);
    const double segundos = Segundos(relogio);
    const fbc::TColuna acep = fbc::Colunas(&status, meta)[0];
    QByteArray texto;
    for (size_t l = 0; l < linhas.size(); l += tamanho) texto += fbc::Texto(linhas.data() + l, acep).toLatin1() + '\n';
    meta->release();
    entrada->release();
    stmt->free(&status);
    std::printf("  raw query: %zu rows\n", linhas.size() / tamanho);
    return {segundos, Comparacao::Resumo(texto)};
}

void SemearClientes(fb::Attachment& Att, int Clientes) {
    auto tra = Att.Start();
    Att.ExecuteImmediate(*tra, QStringLiteral("insert into paises (codigo, nome) values ('1058', 'BRASIL')"));
    Att.ExecuteImmediate(*tra, QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo) "
                                              "values (1, '01', 'DINHEIRO', 4, 'F')"));
    Att.ExecuteImmediate(*tra, QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo) "
                                              "values (3, '03', 'CARTAO', 16, 'F')"));
    const auto preparar = [&](const char* Sql) { return Att.Prepare(*tra, QString::fromLatin1(Sql)); };
    auto cliente = preparar(
        "insert into cliente (acodcliente, acodempresa, anome, atipo, nnumero, nnumero2, cod_pais, cod_pais2, "
        "linativo) values (:c, '1', :n, 'F', 0, 0, '1058', '1058', 'F')");
    auto endereco = preparar(
        "insert into clientes_enderecos (id, cliente_id, tipo, descricao, principal, aendereco, nnumero, acidade, "
        "auf, acep, cod_pais) values (:i, :c, 'R', 'CASA', 'F', 'RUA A', 10, 'CIDADE 1', 'SP', '10000000', '1058')");
    auto empregador = preparar(
        "insert into cliente_empregador (id, cliente_id, arazaosocial, nnumero) values (:c, :c, 'EMPRESA', 0)");
    auto referencia = preparar(
        "insert into cliente_ref_comerciais (id, cliente_id, nome_empresa, limite_credito, vr_maior_compra) "
        "values (:i, :c, 'LOJA', 100, 50)");
    auto anexo = preparar(
        "insert into cliente_anexos (id, cliente_id, descricao, conteudo, nome_arquivo) values (:c, :c, 'RG', "
        "'0123456789abcdef', 'rg.txt')");
    auto forma = preparar("insert into cliente_formas_pgto (id, cliente_id, pgto_id) values (:i, :c, :p)");
    for (int c = 1; c <= Clientes; ++c) {
        fb::ParamValues p;
        p.Set(QStringLiteral("c"), c);
        p.Set(QStringLiteral("n"), QStringLiteral("CLIENTE %1").arg(c));
        cliente->Execute(*tra, p);
        empregador->Execute(*tra, p);
        anexo->Execute(*tra, p);
        for (int k = 0; k < 3; ++k) {
            p.Set(QStringLiteral("i"), c * 10 + k);
            endereco->Execute(*tra, p);
            if (k < 2) referencia->Execute(*tra, p);
            if (k < 2) {
                p.Set(QStringLiteral("p"), k ? QStringLiteral("03") : QStringLiteral("01"));
                forma->Execute(*tra, p);
            }
        }
    }
    tra->Commit();
}

QByteArray Nomes(fb::Attachment& Att) {
    auto tra = Att.Start();
    auto q = Att.Prepare(*tra, QStringLiteral("select acodcliente, anome from cliente order by acodcliente"));
    QByteArray texto;
    auto c = q->Open(*tra);
    for (fb::Row r; c->Fetch(r);) texto += (r[0].toString() + u'=' + r[1].toString()).toUtf8() + '\n';
    c->Close();
    tra->Commit();
    return texto;
}

// Every side starts from the seeded names and leaves the same changed ones.
void RestaurarNomes(fb::Attachment& Att) {
    auto tra = Att.Start();
    Att.ExecuteImmediate(*tra, QStringLiteral("update cliente set anome = 'CLIENTE ' || acodcliente"));
    tra->Commit();
}

QString NomeNovo(int Cliente) { return QStringLiteral("CLIENTE %1 ALTERADO").arg(Cliente); }

Comparacao::TRodada SalvarObjeto(fb::Attachment& Att, int Clientes) {
    RestaurarNomes(Att);
    QElapsedTimer relogio;
    relogio.start();
    {
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        TClientesMD md(nullptr, sessao->Contexto());
        for (int c = 1; c <= Clientes; ++c) {
            md.FindByKey(c);
            md.Edit();
            md.SetNome(NomeNovo(c));
            md.Post();
            sessao->CommitRetaining();
        }
        sessao->Commit();
    }
    const double segundos = relogio.nsecsElapsed() / 1e9;
    return {segundos, Comparacao::Resumo(Nomes(Att))};
}

// The object's statements on the client library: each select's rows kept as
// the engine's messages with their blobs read, as a dataset reads them.
Comparacao::TRodada SalvarDireto(fb::Attachment& Att, const QString& Banco, int Clientes) {
    RestaurarNomes(Att);
    fbc::TStatus status;
    auto* att = fbc::Anexar(&status, Banco);
    struct TLeitura {
        Firebird::IStatement* Stmt;
        Firebird::IMessageMetadata *Entrada, *Saida;
        std::vector<fbc::TColuna> Colunas;
        std::vector<unsigned char> Mensagem;
    };
    QElapsedTimer relogio;
    relogio.start();
    auto* tra = fbc::Iniciar(&status, att, false);
    const auto preparar = [&](const char* Sql) {
        TLeitura l;
        l.Stmt = att->prepare(&status, tra, 0, Sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        l.Entrada = l.Stmt->getInputMetadata(&status);
        l.Saida = l.Stmt->getOutputMetadata(&status);
        l.Colunas = fbc::Colunas(&status, l.Saida);
        l.Mensagem.resize(l.Saida->getMessageLength(&status));
        return l;
    };
    std::vector<TLeitura> leituras{
        preparar("select c.* from cliente c where c.acodempresa = '1' and c.acodcliente = ?"),
        preparar("select a.*, u.anomeusuario from cliente_anexos a left join usuarios u on "
                 "(u.acodusuario = a.usuario_id) where a.cliente_id = ? order by a.data_hora, a.id"),
        preparar("select r.* from cliente_ref_comerciais r where r.cliente_id = ? order by r.data_hora_atual, r.id"),
        preparar("select e.* from cliente_empregador e where e.cliente_id = ? order by e.id"),
        preparar("select e.*, p.nome nome_pais from clientes_enderecos e left join paises p on "
                 "(p.codigo = e.cod_pais) where e.cliente_id = ? order by e.id"),
        preparar("select f.*, p.descricao, p.linativo from cliente_formas_pgto f left join formas_pgto p on "
                 "(p.codigo = f.pgto_id) where f.cliente_id = ? order by f.pgto_id, f.id"),
    };
    TLeitura atualizar = preparar("update cliente set anome = ? where acodcliente = ?");
    const std::vector<fbc::TColuna> colunasUpdate = fbc::Colunas(&status, atualizar.Entrada);
    std::vector<unsigned char> update(atualizar.Entrada->getMessageLength(&status));
    std::vector<unsigned char> linhas;
    std::vector<QByteArray> blobs;
    for (int c = 1; c <= Clientes; ++c) {
        const QByteArray codigo = QByteArray::number(c);
        linhas.clear();
        blobs.clear();
        for (TLeitura& l : leituras) {
            std::vector<unsigned char> parametros = fbc::Parametros(&status, l.Entrada, codigo);
            auto* rs = l.Stmt->openCursor(&status, tra, l.Entrada, parametros.data(), l.Saida, 0);
            while (rs->fetchNext(&status, l.Mensagem.data()) == Firebird::IStatus::RESULT_OK) {
                linhas.insert(linhas.end(), l.Mensagem.begin(), l.Mensagem.end());
                for (const fbc::TColuna& col : l.Colunas)
                    if (col.Tipo == SQL_BLOB) blobs.push_back(fbc::LerBlob(&status, att, tra, l.Mensagem.data(), col));
            }
            rs->close(&status);
        }
        fbc::DefinirTexto(update.data(), colunasUpdate[0], NomeNovo(c).toLatin1());
        fbc::DefinirTexto(update.data(), colunasUpdate[1], codigo);
        atualizar.Stmt->execute(&status, tra, atualizar.Entrada, update.data(), nullptr, nullptr);
        tra->commitRetaining(&status);
    }
    tra->commit(&status);
    const double segundos = Segundos(relogio);
    for (TLeitura& l : {std::ref(leituras[0]), std::ref(leituras[1]), std::ref(leituras[2]), std::ref(leituras[3]),
                        std::ref(leituras[4]), std::ref(leituras[5]), std::ref(atualizar)}) {
        l.Saida->release();
        l.Entrada->release();
        l.Stmt->free(&status);
    }
    att->detach(&status);
    return {segundos, Comparacao::Resumo(Nomes(Att))};
}

}  // namespace bench_clientes_impl

int main(int argc, char** argv) {
    using namespace bench_clientes_impl;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int codigos = static_cast<int>(Comparacao::Argumento(args, "--codes", 1000000));
    const int prefixos = static_cast<int>(Comparacao::Argumento(args, "--prefixes", 200));
    const int clientes = static_cast<int>(Comparacao::Argumento(args, "--customers", 300));
    const int rodadas = static_cast<int>(Comparacao::Argumento(args, "--rounds", 5));

    QTemporaryDir pasta;
    fb::ConnectParams cp;
    cp.database = pasta.filePath(QStringLiteral("clientes.fdb"));
    cp.user = QStringLiteral("QUINDORA");
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), cp.database)) return 2;
    auto att = fb::Attachment::Open(cp);
    std::printf("seeding %d postal codes and %d customers...\n", codigos, clientes);
    SemearCeps(*att, codigos);
    SemearClientes(*att, clientes);

    // The dialog keeps its last search and grid layout at the station.
    ArquivoConfig = pasta.filePath(QStringLiteral("qd_config.ini"));
    QFile ini(ArquivoConfig);
    ini.open(QIODevice::WriteOnly);
    ini.write("[Estacao]\r\nID=1\r\n");
    ini.close();
    QDir::setCurrent(pasta.path());
    TEmpresaAtualCopia empresa({QStringLiteral("1"), QStringLiteral("SP"), 2, 1});
    FonteEmpresaAtual = &empresa;
    auto conexao = TConnection::CriarConexao(cp.database, cp.user, cp.password);
    Connection = conexao.get();
    RegistrarServicosDados();

    // Both sides search on an attachment of their own opened before the
    // rounds, as the dialog's connection is.
    fbc::TStatus status;
    Firebird::IAttachment* anexoDireto = fbc::Anexar(&status, cp.database);
    const QStringList lista = Prefixos(prefixos, codigos);
    const QString sql = PesquisarDialogo(lista.mid(0, 1)).Sql;
    const Comparacao::TLado dialogo{"TfrmDlgPesquisaCEP", [&] { return PesquisarDialogo(lista).Rodada; }};
    const Comparacao::TLado direto{"raw query", [&] { return PesquisarDireto(anexoDireto, sql, lista); }};
    const QByteArray titulo1 =
        QStringLiteral("%1 prefix searches over %2 postal codes").arg(prefixos).arg(codigos).toUtf8();
    bool ok = Comparacao::Comparar(titulo1.constData(), dialogo, direto, rodadas,
                                   "target: at least 0.67, the dialog within 1.5x of the raw query");

    const Comparacao::TLado objeto{"TClientesMD", [&] { return SalvarObjeto(*att, clientes); }};
    const Comparacao::TLado bare{"bare statements", [&] { return SalvarDireto(*att, cp.database, clientes); }};
    const QByteArray titulo2 =
        QStringLiteral("opening %1 customers with five details and saving one change").arg(clientes).toUtf8();
    ok = Comparacao::Comparar(titulo2.constData(), objeto, bare, rodadas,
                              "target: at least 0.33, the object within 3x of the bare statements") &&
         ok;

    anexoDireto->detach(&status);
    LiberarServicosDados();
    Connection = nullptr;
    conexao.reset();
    FonteEmpresaAtual = nullptr;
    return ok ? 0 : 1;
}
