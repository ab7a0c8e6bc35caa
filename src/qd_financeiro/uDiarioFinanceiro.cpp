#include "uDiarioFinanceiro.h"

#include <DateUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>

std::vector<TLinhaDiario> TDiarioFinanceiro::Ler(TDateTime DataIni, TDateTime DataFim, TDataDiario Data) {
    const QString campo =
        Data == TDataDiario::Digitacao ? QStringLiteral("tr.dt_transacao") : QStringLiteral("tr.dt_ocorrencia");
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select tr.dt_ocorrencia, tr.dt_transacao, tr.descricao, trl.valor, "
                                       "ctc.codigo, ctc.nome, ctd.codigo, ctd.nome\n"
                                       "from contas_contabeis_trans tr\n"
                                       "  inner join contas_contabeis_lanc trl on (tr.row_id = trl.transacao_id)\n"
                                       "  left join contas_contabeis ctd on (trl.conta_deb_id = ctd.row_id)\n"
                                       "  left join contas_contabeis ctc on (trl.conta_cred_id = ctc.row_id)\n"
                                       "where trl.codempresa = :empresa and %1 between :dt_ini and :dt_fin\n"
                                       "order by %1, tr.row_id, trl.row_id")
                            .arg(campo));
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().trimmed().toInt());
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFim));
    q->Open();
    std::vector<TLinhaDiario> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        TLinhaDiario l;
        l.Ocorrencia = f[0].AsDateTime();
        l.Digitacao = f[1].AsDateTime();
        l.Descricao = f[2].AsString();
        l.Valor = f[3].AsCurrency();
        l.Credito = f[4].AsString();
        l.ContaCred = f[5].AsString();
        l.Debito = f[6].AsString();
        l.ContaDeb = f[7].AsString();
        linhas.push_back(std::move(l));
    }
    return linhas;
}
