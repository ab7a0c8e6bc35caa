// A 12-instalment boleto series saved from the receivable title entry: the
// screen's own save (TfrmLanContasReceber: credit checks, an own number
// reserved for each instalment in the agent's committed transaction, the
// title ids from the generator, the twelve rows through the update object,
// the customer's account credited once with its history row, commit)
// against the same rows written bare through the client library: the own
// number taken by the same "update ... returning" in a transaction of its
// own per instalment, the id by gen_id, one prepared insert per title, the
// balance update and the history row, one commit. Each round starts from
// the same counter (41) and an empty table; both sides' titles (suffix, due
// date, value, own number, bank data) and the account's balance and history
// are compared.
// QD_BENCH_DUMP set prints each round's rows. Target: the screen's save within 3x
// of the bare writes (ratio >= 0.33).
#include <fmLanContasReceber.h>

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <fbapi.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QApplication>
#include <QDate>
#include <QSpinBox>
#include <QComboBox>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_lancamento_titulos_impl {

namespace fbc = ClienteFirebird;

constexpr int Parcelas = 12;

using BancoBench::Conexao;
using BancoBench::Executar;

// The customer with its account, the category, the bank and the agent the
// settings name for boletos.
void Povoar(const QString& Banco) {
    Executar(Banco,
             {QStringLiteral("update or insert into tabparam (acodempresa, agente_cobranca_emissao_boleto) values "
                             "('1', 1) matching (acodempresa)"),
              // The entry's user, with the rights its save asks for.
              QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                             "lsupervisordecx) values (1, 'BENCH', 'U', '1', 'F', 'F')"),
              QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values "
                             "('CADRECEBIMENTOS', 'CONTAS A RECEBER')"),
              QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                             "lexcluir, lconsultar, limprimir) values (1, 'CADRECEBIMENTOS', 'T', 'T', 'T', 'T', 'T', "
                             "'T')"),
              QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) values (7, "
                             "'MARIA APARECIDA DOS SANTOS LTDA', '1', 'N')"),
              QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (3, "
                             "'VENDAS A PRAZO', '1')"),
              QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"),
              QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                             "dig_conta) values (1, 'BRADESCO COBRANCA', '237', '1234', '5', '98765', '0')"),
              QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                             "limite, check_limite, bloqueada, acodempresa, cliente_id) values (507, 'C/0007', '7', 0, "
                             "0, 'D', 'F', 0, 'F', 'F', '1', 7)")});
}

// What a round leaves: no titles, the counter at 41, the account at zero.
void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("delete from contasreceber"), QStringLiteral("delete from historicocontas"),
                     QStringLiteral("update contas set saldo = 0 where id = 507"),
                     QStringLiteral("update agentes_cobranca set nosso_numero = 41 where id = 1")});
}

// The rows both sides must leave, read back after each round (not timed).
QByteArray Resultado(const QString& Banco) {
    const QByteArray texto = BancoBench::Linhas(
        Banco,
        {QStringLiteral("select documento, desdobramento, tipo_doc, cliente_id, categoria_id, cast(data_emissao as "
                        "varchar(10)), cast(data_vencto as varchar(10)), cast(cast(data_vencto_real as date) as "
                        "varchar(10)), cast(valor_nominal as varchar(20)), nosso_numero, banco, agencia, conta_no, "
                        "agente_cobranca_id, status, conta_id from contasreceber order by desdobramento"),
         QStringLiteral("select cast(saldo as varchar(20)) from contas where id = 507"),
         QStringLiteral("select operacao, cast(valor as varchar(20)), descricao from historicocontas")});
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.constData());
    return texto;
}

// The screen's save of the series, as the operator types it.
Comparacao::TRodada RodarTela(TfrmLanContasReceber& Tela, const QString& Banco) {
    Limpar(Banco);
    TDataSet& d = Tela.Dados();
    d.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QStringLiteral("B"));
    d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("NF100"));
    d.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(7);
    d.FieldByName(QStringLiteral("CATEGORIA_ID")).SetAsInteger(3);
    d.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(100));
    d.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(EncodeDate(2024, 1, 10));
    d.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(EncodeDate(2024, 1, 31));
    Tela.cboFrequencia->setCurrentIndex(fpMensal);
    Tela.edtQtdeParcelas->setValue(Parcelas);
    QElapsedTimer relogio;
    relogio.start();
    Tela.btnSalvarClick();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// The due date of instalment P of the monthly series from 31/01/2024: the
// month's last day.
QDate Vencimento(int P) {
    const QDate mes = QDate(2024, 1, 1).addMonths(P);
    return QDate(mes.year(), mes.month(), std::min(31, mes.daysInMonth()));
}

// The same rows written bare: every parameter bound as text.
Comparacao::TRodada RodarBare(const QString& Banco, const QList<QByteArray>& VenctosReais) {
    Limpar(Banco);
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::IAttachment* att = fbc::Anexar(&status, Banco);
    Firebird::ITransaction* tra = fbc::Iniciar(&status, att, true);
    auto preparar = [&](Firebird::ITransaction* T, const char* Sql) {
        return att->prepare(&status, T, 0, Sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    };
    auto* numero = preparar(tra, "update agentes_cobranca set nosso_numero = coalesce(nosso_numero, 0) + 1 where id = 1 "
                                 "returning nosso_numero");
    auto* id = preparar(tra, "select gen_id(cr_idgen, 1) from rdb$database");
    auto* inserir = preparar(
        tra,
        "insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, categoria_id, data_emissao, "
        "data_vencto, data_vencto_real, valor_nominal, valor_original, valor_pago, juros, multa, desconto, "
        "vr_abatimento, nosso_numero, banco, agencia, conta_no, agente_cobranca_id, status, situacao, acodempresa, "
        "lenviarconta, conta_id, data_hora_atual, lanc_autom) values (cast(? as integer), 'NF100', cast(? as "
        "varchar(3)), 'B', 7, 3, '2024-01-10', cast(? as varchar(10)), cast(? as varchar(24)), 100, 100, 0, 0, 0, 0, "
        "0, cast(? as varchar(20)), '237', '12345', '987650', 1, 'A', 'O', '1', 'T', 507, current_timestamp, 'F')");
    auto* saldo = preparar(tra, "update contas set saldo = saldo + 1200 where id = 507");
    // The connection speaks Latin-1: the description's "º" goes as one byte.
    const QByteArray sqlHistorico =
        QString::fromUtf8("insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao, "
                          "acodusuario) values ('1', 507, current_timestamp, 'CR DOC Nº NF100', 1200, 'R', 0)")
            .toLatin1();
    auto* historico = preparar(tra, sqlHistorico.constData());
    auto* metaNumero = numero->getOutputMetadata(&status);
    auto* metaId = id->getOutputMetadata(&status);
    auto* entrada = inserir->getInputMetadata(&status);
    const auto colNumero = fbc::Colunas(&status, metaNumero);
    const auto colId = fbc::Colunas(&status, metaId);
    const auto colEntrada = fbc::Colunas(&status, entrada);
    std::vector<unsigned char> bufNumero(metaNumero->getMessageLength(&status)), bufId(metaId->getMessageLength(&status)),
        parametros(entrada->getMessageLength(&status));
    for (int p = 0; p < Parcelas; ++p) {
        // The own number commits at once, apart from the titles, as the agent's reservation does.
        Firebird::ITransaction* propria = fbc::Iniciar(&status, att, true);
        numero->execute(&status, propria, nullptr, nullptr, metaNumero, bufNumero.data());
        propria->commit(&status);
        auto* cur = id->openCursor(&status, tra, nullptr, nullptr, metaId, 0);
        cur->fetchNext(&status, bufId.data());
        cur->close(&status);
        const QDate vencto = Vencimento(p);
        fbc::DefinirTexto(parametros.data(), colEntrada[0], fbc::Texto(bufId.data(), colId[0]).toLatin1());
        fbc::DefinirTexto(parametros.data(), colEntrada[1], QByteArray(1, char('A' + p)));
        fbc::DefinirTexto(parametros.data(), colEntrada[2], vencto.toString(Qt::ISODate).toLatin1());
        fbc::DefinirTexto(parametros.data(), colEntrada[3], VenctosReais.value(p));
        fbc::DefinirTexto(parametros.data(), colEntrada[4], fbc::Texto(bufNumero.data(), colNumero[0]).toLatin1());
        inserir->execute(&status, tra, entrada, parametros.data(), nullptr, nullptr);
    }
    saldo->execute(&status, tra, nullptr, nullptr, nullptr, nullptr);
    historico->execute(&status, tra, nullptr, nullptr, nullptr, nullptr);
    tra->commit(&status);
    for (auto* m : {metaNumero, metaId, entrada}) m->release();
    for (auto* s : {numero, id, inserir, saldo, historico}) s->free(&status);
    att->detach(&status);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_lancamento_titulos_impl

int main(int argc, char** argv) {
    using namespace bench_lancamento_titulos_impl;
    TBancadaTela bancada(argc, argv);
    const int rodadas = bancada.Argumento("--rounds", 9);
    if (!bancada.Preparar("titulos.fdb", [&](const QString& Banco) { Povoar(Banco); })) return 2;
    const QString& banco = bancada.Banco();
    int resultado = 1;
    {
        const TConfigBench config;
        TUsuarios usuario;
        usuario.FindByKey(1);
        UsuarioLogado = &usuario;
        TFormPtr<TfrmLanContasReceber> tela(TForm::Create<TfrmLanContasReceber>());
        tela->show();
        QApplication::processEvents();
        RodarTela(*tela, banco);
        // The effective due dates (the next business day, at the time of day
        // of the save) as the screen wrote them: the bare side writes the same.
        QList<QByteArray> venctosReais;
        {
            auto att = fb::Attachment::Open(Conexao(banco));
            auto tra = att->Start();
            auto st = att->Prepare(*tra, QStringLiteral("select cast(data_vencto_real as varchar(24)) from "
                                                        "contasreceber order by desdobramento"));
            auto cur = st->Open(*tra);
            fb::Row linha;
            while (cur->Fetch(linha)) venctosReais << linha.value(0).toString().toLatin1();
        }
        std::printf("series of %d boletos, %d saved by the first round\n\n", Parcelas, int(venctosReais.size()));
        const bool ok = Comparacao::Comparar(
            "saving a 12-instalment boleto series: the entry screen against bare inserts",
            {"screen", [&] { return RodarTela(*tela, banco); }},
            {"bare", [&] { return RodarBare(banco, venctosReais); }}, rodadas,
            "target >= 0.33: the screen's save within 3x of the bare writes");
        resultado = ok ? 0 : 1;
        tela.reset();
        UsuarioLogado = nullptr;
    }
    return resultado;
}
