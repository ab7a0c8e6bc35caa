// The fiscal texts the emission form keeps in step by itself: the IPI line of
// the observations, the ICMS credit line of the tax authority's observations,
// the products' standard observations and the flag that shows the
// approximate tax burden.
#include "fmCustomEmiNotaFiscal.h"

#include "uGravacaoNotaSaida.h"
#include "uMotorFiscalNota.h"

#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCoreCFOP.h>
#include <uEmpresaAtual.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>

namespace fmCustomEmiNotaFiscalObservacoes_impl {

// Case-sensitive, the dot also matching line breaks, greedy: from the first
// "VR. IPI: " to the end of the text.
const QRegularExpression& LinhaIPI() {
    static const QRegularExpression re(QStringLiteral("VR\\. IPI\\: (.*)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The lines of a text as a string list reads them: a CR, an LF or the pair
// ends a line, and a break at the end opens no empty line.
}  // namespace fmCustomEmiNotaFiscalObservacoes_impl

using namespace fmCustomEmiNotaFiscalObservacoes_impl;

void TfrmCustomEmiNotaFiscal::AtualizarObservacaoIPI() {
    if (FMotor->Parametros().EquiparadaIndustria) {
        Log(QString::fromUtf8("Empresa equiparada à indústria. Valor do IPI não é destacado nas observações, mas no "
                              "campo próprio"));
        return;
    }
    TField& obs = cdsDados.FieldByName(QStringLiteral("AOBSERVACAO"));
    const QString texto = obs.AsString();
    const QRegularExpressionMatch achado = LinhaIPI().match(texto);
    const Currency ipi = cdsDados.FieldByName(QStringLiteral("VALOR_IPI")).AsCurrency();
    QString novo;
    if (ipi <= Currency::FromUnits(1) && ipi >= -Currency::FromUnits(1)) {
        if (!achado.hasMatch()) return;
        novo = texto.left(achado.capturedStart());
    } else {
        const QString linha = Format(QStringLiteral("VR. IPI: %.2m"), {ipi});
        if (achado.hasMatch())
            novo = texto.left(achado.capturedStart()) + linha;
        else
            novo = texto.trimmed().isEmpty() ? linha : texto + QStringLiteral("\r\n") + linha;
    }
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    obs.SetAsString(novo);
    // Posted, and back in edit: the form's header is never left in browse,
    // where the next field written (by a load, a total) would be refused.
    cdsDados.Post();
    cdsDados.Edit();
}

void TfrmCustomEmiNotaFiscal::DestacarICMSCreditoAdquirente() { Gravacao().DestacarICMSCreditoAdquirente(); }

void TfrmCustomEmiNotaFiscal::IncluirObservacaoProduto(const QString& CodProduto) {
    // Writing OBS_FISCO starts no apportionment or total.
    const bool desativados = FMotor->EventosCabecalhoDesativados();
    FMotor->DesativarEventosCabecalho(true);
    auto religar = qScopeGuard([this, desativados] { FMotor->DesativarEventosCabecalho(desativados); });
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select nobs_nota from produtos where acodproduto = :acodproduto and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty() || q->Fields()[0].AsString().trimmed().isEmpty()) return;
    bool numero = false;
    const int n = q->Fields()[0].AsString().trimmed().toInt(&numero);
    if (!numero || !Config) return;
    const QString texto = Config->GetObservacaoNota(n);
    if (texto.isEmpty()) return;
    TField& obs = cdsDados.FieldByName(QStringLiteral("OBS_FISCO"));
    const QString atual = obs.AsString();
    if (atual.contains(texto)) return;
    obs.SetAsString(atual.trimmed().isEmpty() ? texto : atual + QStringLiteral("\r\n") + texto);
}

void TfrmCustomEmiNotaFiscal::AtualizarDestaqueTributos(const QString& IE, const QString& CFOP) {
    TField& destaque = cdsDados.FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT"));
    const QString cfop = CFOP.trimmed();
    if (cfop.isEmpty()) {
        destaque.SetAsString(QStringLiteral("F"));
        return;
    }
    const QString ie = IE.trimmed();
    const bool semIE = ie.isEmpty() || ie == QStringLiteral("ISENTO");
    const bool usoOuAtivo = TCFOP::EhUsoConsumo(cfop) || TCFOP::EhAtivoImobilizado(cfop);
    destaque.SetAsString(TCFOP::EhVenda(cfop) && (semIE || usoOuAtivo) ? QStringLiteral("T") : QStringLiteral("F"));
}
