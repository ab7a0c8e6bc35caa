#include "uRelSaldoContas.h"

#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uRelatorioMatricial.h>

namespace uRelSaldoContas_impl {

// The report's own statement with the current company's rows only: the
// database holds the accounts and the stock of every company.
IConsultaPtr Consulta() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select 'ESTOQUES' nome, cast(sum((nestoqatual + nestoqreserv) * nprecocompra) as numeric(15,2)) creditos, "
        "cast(0 as numeric(15,2)) debitos from produtos p where p.acodempresa = :acodempresa "
        "union all select ct.nome, cast(ct.saldo as numeric(15,2)), cast(0 as numeric(15,2)) from contas ct "
        "where tipo = 'D' and ct.acodempresa = :acodempresa "
        "union all select ct.nome, cast(0 as numeric(15,2)), cast(ct.saldo as numeric(15,2)) from contas ct "
        "where tipo = 'C' and ct.acodempresa = :acodempresa order by 1"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    return q;
}

QStringList Cabecalho(int Pagina) {
    return CabecalhoMatricialEmpresa(QString::fromUtf8("Relatório de Saldo de Contas"), Pagina)
           << QStringLiteral("CONTA") + QString(100, u' ') + QStringLiteral("CREDITOS") + QString(12, u' ') +
                  QStringLiteral("DEBITOS")
           << QString(92, u'-') + u' ' + QString(20, u'-') + u' ' + QString(18, u'-');
}

}  // namespace uRelSaldoContas_impl

using namespace uRelSaldoContas_impl;

QByteArray TRelSaldoContas::Gerar(int PagIni, int PagFin, bool Imprimir) {
    IConsultaPtr q = Consulta();
    q->Open();
    if (q->IsEmpty()) return {};
    TSaidaMatricial saida;
    if (Imprimir) saida.Controle({27, 64, 27, 120, 0, 27, 50, 27, 67, 66, 27, 79, 27, 80, 15});
    int linhas = 0, pagina = 0, itens = 0;
    Currency creditos, debitos;
    const auto naFaixa = [&] { return pagina >= PagIni && pagina <= PagFin; };
    TField& nome = q->FieldByName(QStringLiteral("NOME"));
    TField& credito = q->FieldByName(QStringLiteral("CREDITOS"));
    TField& debito = q->FieldByName(QStringLiteral("DEBITOS"));
    for (q->First(); !q->Eof(); q->Next()) {
        if (linhas == 0) {
            ++pagina;
            if (naFaixa())
                for (const QString& l : Cabecalho(pagina)) saida.Linha(l);
            linhas = 8;
        }
        if (naFaixa())
            saida.Linha(Format(QStringLiteral("%-94.94s %18.2n %18.2n"),
                               {nome.AsString(), credito.AsCurrency(), debito.AsCurrency()}));
        creditos += credito.AsCurrency();
        debitos += debito.AsCurrency();
        ++itens;
        if (++linhas == LinhasPorPagina) {
            if (Imprimir && naFaixa()) saida.Controle({27, 12});
            linhas = 0;
        }
    }
    if (naFaixa()) {
        saida.Linha(QString(95, u' ') + QString(18, u'-') + u' ' + QString(18, u'-'));
        if (Imprimir) saida.Controle({27, 71});
        saida.Linha(Format(QStringLiteral("TOTAL GERAL: %.6d ITENS"), {itens}) + QString(70, u' ') +
                    Format(QStringLiteral("%18.2n %18.2n"), {creditos, debitos}));
        if (Imprimir) saida.Controle({27, 72});
    }
    return saida.Bytes();
}
