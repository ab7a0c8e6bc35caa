#include "uExtratoCFe.h"

#include "uCFe.h"

#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreValidadores.h>
#include <uAppCoreValores.h>

#include <QFileInfo>

namespace uExtratoCFe_impl {

const QString Regra = QStringLiteral("<ae>") + QString(56, u'-');

const QString ChaveGuilhotina = QStringLiteral("extrato.impressao.ativar_guilhotina");
const QString ChaveResumido = QStringLiteral("extrato.impressao.resumido");
const QString ChaveHomologacao = QStringLiteral("extrato.impressao.modo_homologacao");
const QString ChaveLinhasAvancar = QStringLiteral("extrato.impressao.qtde_linhas_avancar");
const QString ChaveEspacamento = QStringLiteral("extrato.impressao.espacamento_entre_linhas");
const QString ChaveCabecalho = QStringLiteral("extrato.impressao.imprimir_cabecalho");
const QString ChaveIndiceBmp = QStringLiteral("extrato.impressao.indice_bmp");
const QString ChaveCode128 = QStringLiteral("extrato.impressao.imprimir_code128_venda");

// Above zero by more than the smallest money step.
bool AcimaDaTolerancia(Currency Valor) { return Valor.Units() > 1; }

// Delphi's FormatMaskText for masks whose literals are not part of the value
// (";0"): each "9" takes the next character, literals are inserted, and a
// value that runs out leaves the blank character.
QString AplicarMascara(const QString& Mascara, const QString& Valor, QChar Branco = u'_') {
    QString resultado;
    qsizetype j = 0;
    for (QChar c : Mascara) {
        if (c == u'9')
            resultado += j < Valor.size() ? Valor[j++] : Branco;
        else
            resultado += c;
    }
    return resultado;
}

QString Dinheiro(Currency Valor) { return FormatCurr(QStringLiteral("0.00"), Valor); }

}  // namespace uExtratoCFe_impl

using namespace uExtratoCFe_impl;
using namespace uCFe;

TCustomExtratoCFe::TCustomExtratoCFe(const IConfigurationPtr& Configuracao)
    : FConfiguracao(std::make_shared<TConfiguration>()) {
    FConfiguracao->SetBoolean(ChaveGuilhotina, true);
    FConfiguracao->SetBoolean(ChaveResumido, false);
    FConfiguracao->SetBoolean(ChaveHomologacao, false);
    FConfiguracao->SetInteger(ChaveLinhasAvancar, 5);
    FConfiguracao->SetInteger(ChaveEspacamento, 18);
    FConfiguracao->SetBoolean(ChaveCabecalho, true);
    FConfiguracao->SetInteger(ChaveIndiceBmp, 0);
    if (Configuracao) FConfiguracao->Merge(*Configuracao);
}

TExtratoCFeVenda::TExtratoCFeVenda(const TCFe& CFe, const IConfigurationPtr& Configuracao)
    : TCustomExtratoCFe(Configuracao), FCFe(CFe), FTexto(std::make_shared<TStringBuilder>()) {}

QString TExtratoCFeVenda::Gerar() {
    const IConfigurationPtr config = GetConfiguracao();
    if (config->Contains(ChaveEspacamento))
        FTexto->AppendFmt(QStringLiteral("<set ls=%d>"), {config->GetInteger(ChaveEspacamento)});
    Cabecalho();
    FTexto->AppendLineFmt(QStringLiteral("<c>%s<fa>"), {Regra});
    if (config->GetBooleanDef(ChaveHomologacao, false))
        FTexto->AppendLine(QStringLiteral("<ac><n>Extrato No. 000000"));
    else
        FTexto->AppendLine(QStringLiteral("<ac><n>Extrato No. ") + Format(QStringLiteral("%.6d"), {FCFe.ide.nCFe}));
    FTexto->AppendLine(QStringLiteral("<ac><n>CUPOM FISCAL ELETRONICO - SAT<fb><c>"));
    if (config->GetBooleanDef(ChaveHomologacao, false)) {
        FTexto->AppendLine(QStringLiteral("<ac><n><i>= TESTE = </n></i>"));
        for (int i = 0; i < 3; ++i) FTexto->AppendLine(QStringLiteral("<n>") + QString(46, u'>'));
    }
    FTexto->AppendLine(Regra);
    Consumidor();
    Corpo();
    if (!config->GetBooleanDef(ChaveResumido, false)) Pagamentos();
    Rodape();
    return FTexto->ToString();
}

void TExtratoCFeVenda::Cabecalho() {
    const IConfigurationPtr config = GetConfiguracao();
    if (QFileInfo::exists(QStringLiteral("logo.bmp"))) {
        FTexto->Append(QStringLiteral("<im>logo.bmp</im>"));
        return;
    }
    if (!config->GetBooleanDef(ChaveCabecalho, true)) {
        FTexto->AppendFmt(QStringLiteral("<fb><c><ae><bmp index=%d>"), {config->GetInteger(ChaveIndiceBmp)});
        return;
    }
    const TEmit& emitente = FCFe.Emit;
    FTexto->AppendLineFmt(QStringLiteral("<fa><ac><n>%s</n><fb>"), {emitente.xFant()});
    FTexto->AppendLine(emitente.xNome());
    FTexto->AppendLineFmt(QStringLiteral("%s, %s"), {emitente.enderEmit.xLgr(), emitente.enderEmit.nro});
    FTexto->AppendLineFmt(QStringLiteral("%s, %s-%s"), {emitente.enderEmit.xBairro(), emitente.enderEmit.xMun(),
                                                        TUFs::SiglaPorCodigoIBGE(FCFe.ide.cUF)});
    FTexto->AppendLineFmt(
        QStringLiteral("CNPJ: %s IE: %s"),
        {uExtratoCFe_impl::AplicarMascara(QStringLiteral("99.999.999/9999-99"), emitente.CNPJ), emitente.IE});
    if (!emitente.IM.trimmed().isEmpty()) FTexto->AppendLineFmt(QStringLiteral("IM: %s"), {emitente.IM});
}

void TExtratoCFeVenda::Consumidor() {
    const TDest& dest = FCFe.dest;
    const bool comDocumento = !dest.CNPJ.trimmed().isEmpty();
    const bool comNome = !dest.xNome().trimmed().isEmpty();
    if (comDocumento) {
        if (dest.CNPJ.size() == 11)
            FTexto->AppendLineFmt(QStringLiteral("<ae><n>CPF consumidor: %s</n>"),
                                  {uExtratoCFe_impl::AplicarMascara(QStringLiteral("999.999.999-99"), dest.CNPJ)});
        else
            FTexto->AppendLineFmt(QStringLiteral("<ae><n>CNPJ consumidor: %s</n>"),
                                  {uExtratoCFe_impl::AplicarMascara(QStringLiteral("99.999.999/9999-99"), dest.CNPJ)});
    }
    if (comNome) FTexto->AppendLineFmt(QStringLiteral("<ae><n>Razão Social/Nome: %s</n>"), {dest.xNome()});
    if (!comDocumento && !comNome) FTexto->AppendLine(QStringLiteral("<ae>CONSUMIDOR NÃO IDENTIFICADO</n>"));
}

void TExtratoCFeVenda::Corpo() {
    const TTotal& total = FCFe.total;
    if (GetConfiguracao()->GetBooleanDef(ChaveResumido, false)) {
        FTexto->AppendLine(QStringLiteral("<n>TOTAL R$:   ") + Dinheiro(total.vCFe) + QStringLiteral("</n><ae>"));
        return;
    }
    FTexto->AppendLine(Regra);
    FTexto->AppendLine(QStringLiteral("<ae>* |COD |DESC |QTD | UN |VLUN R$ | (VL TR R$)*| VLITEM R$"));
    FTexto->AppendLine(Regra);
    Itens();
    const Currency descontos = total.ICMSTot.vDesc + total.DescAcrEntr.vDescSubtot;
    const Currency acrescimos = total.ICMSTot.vOutro + total.DescAcrEntr.vAcresSubtot;
    if (AcimaDaTolerancia(descontos) || AcimaDaTolerancia(acrescimos)) {
        FTexto->AppendLineFmt(QStringLiteral("%-45s %10.2n"), {QStringLiteral("Subtotal"), total.ICMSTot.vProd});
        if (AcimaDaTolerancia(descontos)) {
            // Without a gross value the share of the discount means nothing:
            // the line keeps its width and drops the percentage.
            if (total.ICMSTot.vProd == Currency())
                FTexto->AppendLineFmt(QStringLiteral("%-41s (-) %10.2n"), {QStringLiteral("Descontos"), descontos});
            else
                FTexto->AppendLineFmt(
                    QStringLiteral("%-32s (%s) (-) %10.2n"),
                    {QStringLiteral("Descontos"),
                     FormatFloat(QStringLiteral("0.00%"), descontos.ToDouble() / total.ICMSTot.vProd.ToDouble() * 100),
                     descontos});
        }
        if (AcimaDaTolerancia(acrescimos))
            FTexto->AppendLineFmt(QStringLiteral("%-41s (+) %10.2n"), {QStringLiteral("Acrescimos"), acrescimos});
    }
    FTexto->AppendLineFmt(QStringLiteral("<n>%-45s %10.2n</n><ae>"), {QStringLiteral("TOTAL R$:   "), total.vCFe});
}

void TExtratoCFeVenda::Itens() {
    for (int i = 0; i < FCFe.det.Count(); ++i) {
        const TDetCollectionItem& item = FCFe.det.Items(i);
        const TProd& p = item.prod;
        const QString texto = p.cProd + u' ' + p.xProd().trimmed();
        FTexto->AppendLineFmt(QStringLiteral("%-3s %-52.52s"), {Format(QStringLiteral("%.3d"), {item.nItem}), texto});
        FTexto->AppendLineFmt(QStringLiteral("%-14.14s %8.3f %2.2s %9.2n%-9.9s %10.2n"),
                              {texto.mid(52, 14), p.qCom, p.uCom().trimmed(), p.vUnCom,
                               u'(' + Dinheiro(item.imposto.vItem12741) + u')', p.vProd});
        struct {
            const char* Texto;
            const char* Sinal;
            Currency Valor;
        } const ajustes[] = {{"desconto sobre item", "-", p.vDesc},
                             {"acrescimo sobre item", "+", p.vOutro},
                             {"rateio de desconto sobre subtotal", "-", p.vRatDesc},
                             {"rateio de acrescimo sobre subtotal", "+", p.vRatAcr}};
        for (const auto& a : ajustes)
            if (NaoZero(a.Valor))
                FTexto->AppendLineFmt(QStringLiteral("%-41s (%s) %10.2n"),
                                      {QString::fromLatin1(a.Texto), QString::fromLatin1(a.Sinal), a.Valor});
    }
}

void TExtratoCFeVenda::Pagamentos() {
    for (int i = 0; i < FCFe.pgto.Count(); ++i) {
        const TMPCollectionItem& mp = FCFe.pgto.Items(i);
        FTexto->AppendLineFmt(QStringLiteral("%-45s %10.2n"), {DescricaoMeioPagamento(mp.cMP), mp.vMP});
    }
    const Currency troco = AcimaDaTolerancia(FCFe.pgto.vTroco) ? FCFe.pgto.vTroco : Currency();
    FTexto->AppendLineFmt(QStringLiteral("%-45s %10.2n"), {QStringLiteral("Troco R$"), troco});
}

void TExtratoCFeVenda::Rodape() {
    const IConfigurationPtr config = GetConfiguracao();
    if (FCFe.Emit.cRegTrib == rtSimplesNacional) {
        FTexto->AppendLine(QStringLiteral("*ICMS a ser recolhido conforme LC 123/2006"));
        FTexto->AppendLine(QStringLiteral("-Simples Nacional* "));
    }
    FTexto->AppendLine(Regra);
    FTexto->AppendLine(QStringLiteral("<ae><n>DADOS PARA ENTREGA</n>"));
    const TEntrega& e = FCFe.entrega;
    FTexto->AppendLineFmt(QStringLiteral("Endereco: %s"), {e.xLgr() + u' ' + e.nro + u' ' + e.xCpl() + u' ' +
                                                           e.xBairro() + u' ' + e.xMun() + u'-' + e.UF});
    FTexto->AppendLineFmt(QStringLiteral("Destinatario: %s"), {FCFe.dest.xNome() + QStringLiteral("</n>")});
    FTexto->AppendLine(Regra);
    FTexto->AppendLine(QStringLiteral("<ae><n>OBSERVACOES DO CONTRIBUINTE</n>"));
    FTexto->AppendLine(QStringLiteral("<ae>Valor aproximado dos tributos totais deste cupom"));
    FTexto->AppendLineFmt(QStringLiteral("<ae><ae>(conforme Lei Fed. 12.741/2012) R$: </n> %s"),
                          {Dinheiro(FCFe.total.vCFeLei12741)});
    const QString infCpl = FCFe.infAdic.infCpl().trimmed();
    if (!infCpl.isEmpty())
        FTexto->AppendLineFmt(QStringLiteral("<fb><c>%s"),
                              {QString(infCpl)
                                   .replace(u';', QStringLiteral("\\n"))
                                   .replace(QStringLiteral("\\n"), QStringLiteral("\r\n"))});
    FTexto->AppendLine(QStringLiteral("<fa><ac><n>") + Format(QStringLiteral("SAT No. %.9d"), {FCFe.ide.nserieSAT}));
    FTexto->AppendLine(QStringLiteral("<ac><n>") +
                       FormatDateTime(QStringLiteral("dd/mm/yyyy"), FCFe.ide.DataHoraEmissao) + QStringLiteral(" - ") +
                       FormatDateTime(QStringLiteral("hh:nn:ss"), FCFe.ide.DataHoraEmissao) + QStringLiteral("</n>"));
    const QString& chave = FCFe.infCFe.Id;
    FTexto->AppendLine(QStringLiteral("<fb><c><ac>") +
                       uExtratoCFe_impl::AplicarMascara(
                           QStringLiteral("9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 9999"), chave, u' '));
    if (config->GetBooleanDef(ChaveCode128, true))
        FTexto->AppendLine(QStringLiteral("<code128>") + chave + QStringLiteral("</code128>"));
    const QString total = QString(Dinheiro(FCFe.total.vCFe))
                              .remove(FormatSettings.ThousandSeparator)
                              .replace(FormatSettings.DecimalSeparator, u'.');
    const QString qrcode =
        QStringList{chave, FormatDateTime(QStringLiteral("yyyymmddhhnnss"), FCFe.ide.DataHoraEmissao), total,
                    FCFe.dest.CNPJ.trimmed(), FCFe.ide.assinaturaQRCODE}
            .join(u'|');
    FTexto->AppendLine(QStringLiteral("<qrcode>") + qrcode + QStringLiteral("</qrcode>"));
    FTexto->AppendLineFmt(QStringLiteral("<fb><ac><n><c>Consulte o QR Code pelo aplicativo %s"),
                          {chave.startsWith(QStringLiteral("23")) ? QStringLiteral("Sua Nota Tem Valor.")
                                                                  : QStringLiteral("De olho na nota.")});
    FTexto->AppendLine(QStringLiteral("<fb><ac><n><c>Disponível na AppStore (Apple) e PlayStore (Android)"));
    const int linhas = 5 + Max(0, config->GetInteger(ChaveLinhasAvancar));
    for (int i = 0; i < linhas; ++i) FTexto->AppendLine(QString());
    if (config->GetBooleanDef(ChaveGuilhotina, true)) FTexto->AppendLine(QStringLiteral("<gui>"));
}
