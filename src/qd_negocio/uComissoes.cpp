#include "uComissoes.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <IBSQL.h>
#include <dmConsulta.h>

bool NumeroFaturaComissoesValido(const QString& Numero) {
    static const QString mascara = QStringLiteral("999-999999/A");
    if (Numero.size() != mascara.size()) return false;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar m = mascara[i], c = Numero[i];
        if (m == u'9' ? !(c >= u'0' && c <= u'9') : m == u'A' ? !(c >= u'A' && c <= u'Z') : c != m) return false;
    }
    const QString periodo = Numero.mid(4, 6);
    if (periodo != u"000000") {
        const int ano = periodo.left(4).toInt(), mes = periodo.mid(4, 2).toInt();
        if (ano < 2000 || ano > 3000 || mes < 1 || mes > 12) return false;
    }
    return QStringLiteral("ABCDI").contains(Numero[11]);
}

std::unique_ptr<TFaturaComissoes> TFaturaComissoes::CreatePorNumero(TDBContext Ctx, const QString& Numero) {
    const Exception invalido(QString::fromUtf8("Número da fatura inválido: %1").arg(Numero));
    if (!NumeroFaturaComissoesValido(Numero)) throw invalido;
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "select id, numero, vendedor_id, acodempresa from tbl_comissoes_fatura where numero = :numero"));
    q->ParamByName(QStringLiteral("numero")).SetAsString(Numero);
    q->Open();
    if (q->IsEmpty()) throw invalido;
    std::unique_ptr<TFaturaComissoes> f(new TFaturaComissoes(Ctx));
    f->FId = q->FieldByName(QStringLiteral("id")).AsInteger();
    f->FNumero = q->FieldByName(QStringLiteral("numero")).AsString();
    f->FVendedor = q->FieldByName(QStringLiteral("vendedor_id")).AsInteger();
    f->FEmpresa = q->FieldByName(QStringLiteral("acodempresa")).AsString().trimmed();
    return f;
}

// The newest open invoice of the seller and company that is not the holding
// one; a new open-ended one of this month when there is none.
int TFaturaComissoes::FaturaAberta() {
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(QStringLiteral(
        "select first 1 id from tbl_comissoes_fatura where vendedor_id = :vendedor_id and acodempresa = :acodempresa "
        "and status = 'A' and substring(numero from 5 for 6) <> '000000' order by dt_ini desc, id desc"));
    q->ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(FVendedor);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    q->Open();
    if (!q->IsEmpty()) return q->Fields()[0].AsInteger();
    const TDateTime hoje = Date();
    const QString numero = QStringLiteral("%1-%2%3/I")
                               .arg(FVendedor, 3, 10, QLatin1Char('0'))
                               .arg(YearOf(hoje), 4, 10, QLatin1Char('0'))
                               .arg(MonthOf(hoje), 2, 10, QLatin1Char('0'));
    TIBSQL i;
    i.SetDatabase(FCtx.Database);
    i.SetTransaction(FCtx.Transaction);
    i.SQL().SetText(QStringLiteral(
        "insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, valor, dt_ini) values "
        "(gen_id(gen_comissoes_fatura_id, 1), :numero, :vendedor_id, 'A', :acodempresa, 0, :dt_ini) returning id"));
    i.ParamByName(QStringLiteral("numero")).SetAsString(numero);
    i.ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(FVendedor);
    i.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    i.ParamByName(QStringLiteral("dt_ini")).SetAsDate(hoje);
    i.ExecQuery();
    return i.Fields()[0].AsInteger();
}

void TFaturaComissoes::MoverLancamentosTitulo(int ContasReceberId) {
    const int fatura = FaturaAberta();
    IConsultaPtr u = ::NovaConsultaNoContexto(FCtx);
    u->GetSQL().SetText(QStringLiteral("update tbl_comissoes_lanc set comissoes_fatura_id = :comissoes_fatura_id "
                                       "where contas_receber_id = :contas_receber_id"));
    u->ParamByName(QStringLiteral("comissoes_fatura_id")).SetAsInteger(fatura);
    u->ParamByName(QStringLiteral("contas_receber_id")).SetAsInteger(ContasReceberId);
    u->Execute();
}
