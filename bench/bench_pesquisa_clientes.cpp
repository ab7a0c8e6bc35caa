// The customer search on 100 000 customers (--customers), a prefix of the
// name (--prefix, default MARIA: one customer in twenty), every customer
// with an account and one in fifty with overdue titles. The search dialog's
// own path (TfrmDlgPesquisaCliente: the statement built from the filter,
// opened into its dataset and shown in the grid) against the same statement,
// with the same bound values, through the client library's cursor keeping
// the rows. Two figures: the whole search, and the time until the first rows
// are there (on screen for the dialog, the first fetch for the cursor). Both
// sides' rows (code, name, block mark, overdue count) are compared.
// Target: the dialog's whole search within 2x of the cursor.
#include <CustomEdit.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fbapi.h>
#include <fbScript.h>
#include <fmDlgPesquisaCliente.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include "BancadaTela.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace bench_pesquisa_clientes_impl {

namespace fbc = ClienteFirebird;

// The customers, their accounts (one in a hundred blocked) and, for one in
// fifty, two overdue titles; names cycle through twenty first names.
void Povoar(const QString& Banco, int Clientes) {
    BancoBench::Executar(Banco, {QStringLiteral(R"(execute block as
declare i integer = 1;
declare nomes varchar(400) = 'ANA     BRUNO   CARLA   DANIEL  EDUARDO FABIANA GABRIEL HELENA  IGOR    JULIANA KATIA   LUCAS   MARIA   NATALIA OTAVIO  PAULO   RAFAEL  SANDRA  TIAGO   VALERIA ';
begin
  while (i <= %1) do
  begin
    insert into cliente (acodcliente, acodempresa, anome, aapelido, atipo, acpf, afone, aendereco, acidade, auf,
                         tipo_cadastro, linativo)
    values (:i, '1', trim(substring(:nomes from mod(:i, 20) * 8 + 1 for 8)) || ' DA SILVA ' || :i, 'CLIENTE ' || :i,
            'F', lpad(:i, 11, '0'), '19' || lpad(:i, 8, '0'), 'RUA ' || mod(:i, 500), 'CAMPINAS', 'SP',
            iif(mod(:i, 7) = 0, 'C', 'N'), iif(mod(:i, 13) = 0, 'T', 'F'));
    insert into contas (id, nome, tipo, cliente_id, bloqueada) values (:i, 'CONTA', 'C', :i, iif(mod(:i, 100) = 0, 'T', 'F'));
    if (mod(:i, 50) = 0) then
    begin
      insert into contasreceber (id, documento, cliente_id, status, data_vencto, valor_nominal)
      values (:i * 2, 'D' || :i, :i, 'A', current_date - 10, 100);
      insert into contasreceber (id, documento, cliente_id, status, data_vencto, valor_nominal)
      values (:i * 2 + 1, 'E' || :i, :i, 'A', current_date - 40, 50);
    end
    i = i + 1;
  end
end)")
                                     .arg(Clientes)});
}

// Code, name, block mark and overdue count of each row, one line a row.
void AcrescentarLinha(QByteArray& Texto, qint64 Codigo, const QString& Nome, const QString& Bloqueada, qint64 Qtd) {
    Texto += QByteArray::number(Codigo) + '|' + Nome.toLatin1() + '|' + Bloqueada.toLatin1() + '|' +
             QByteArray::number(Qtd) + '\n';
}

using TResultado = BancadaTela::TResultadoDialogo;

TResultado RodarDialogo(const QString& Prefixo) {
    TResultado r;
    TFormPtr<TfrmDlgPesquisaCliente> dialogo(TForm::Create<TfrmDlgPesquisaCliente>());
    dialogo->Filtro->Merge(*OpcoesPesquisaCliente);
    if (!BancadaTela::PesquisarNoDialogo(*dialogo, TfrmDlgPesquisaCliente::CampoPorNome, Prefixo, r)) return r;
    QByteArray texto;
    TztIBQuery& q = dialogo->Query1;
    for (q.First(); !q.Eof(); q.Next())
        AcrescentarLinha(texto, q.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(),
                         q.FieldByName(QStringLiteral("ANOME")).AsString(),
                         q.FieldByName(QStringLiteral("BLOQUEADA")).AsString(),
                         q.FieldByName(QStringLiteral("QTD_EM_ATRASO")).AsInteger());
    r.Resumo = Comparacao::Resumo(texto);
    r.Sql = q.SQL().Text();
    return r;
}

// The same statement: its ":nome" parameters become "?", each bound to the
// dialog's pattern; every row kept, read as text once the clock has stopped.
TResultado RodarCursor(Firebird::IAttachment* att, const QString& Sql, const QString& Padrao) {
    const fbc::TLeituraGuardada lidas =
        fbc::LerGuardando(att, fb::ConvertNamedParams(Sql).Text.toLatin1(), Padrao.toLatin1(), [](auto*, auto*) {});
    TResultado r;
    r.PrimeirasLinhas = lidas.PrimeirasLinhas;
    r.Total = lidas.Total;
    QByteArray texto;
    QStringList valores;
    for (size_t l = 0; l < lidas.Linhas.size(); l += lidas.Tamanho) {
        valores.clear();
        for (const fbc::TColuna& c : lidas.Colunas) valores << fbc::Texto(lidas.Linhas.data() + l, c);
        // acodcliente, anome, ..., bloqueada and qtd_em_atraso are the last two
        AcrescentarLinha(texto, valores[0].toLongLong(), valores[1], valores[valores.size() - 2],
                         valores.last().toLongLong());
    }
    r.Resumo = Comparacao::Resumo(texto);
    return r;
}

}  // namespace bench_pesquisa_clientes_impl

int main(int argc, char** argv) {
    using namespace bench_pesquisa_clientes_impl;
    TBancadaTela bancada(argc, argv);
    const int clientes = bancada.Argumento("--customers", 100000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    const QString prefixo = bancada.Prefixo("MARIA");
    if (!bancada.Preparar("clientes.fdb", [&](const QString& Banco) { Povoar(Banco, clientes); })) return 2;

    const TResultado amostra = RodarDialogo(prefixo);
    std::printf("customers: %d, prefix %s\n\n", clientes, qPrintable(prefixo));
    const QString padrao = prefixo + u'%';
    const bool ok = BancadaTela::CompararDialogoCursor(
        bancada.Banco(), [&] { return RodarDialogo(prefixo); },
        [&](Firebird::IAttachment* Anexo) { return RodarCursor(Anexo, amostra.Sql, padrao); }, rodadas);
    return ok ? 0 : 1;
}
