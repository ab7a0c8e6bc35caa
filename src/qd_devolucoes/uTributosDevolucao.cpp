#include "uTributosDevolucao.h"

#include <DBClient.h>
#include <uDadosNota.h>
#include <uMotorFiscalNota.h>

namespace {

TField& Campo(TDataSet& D, const char* Nome) { return D.FieldByName(QLatin1String(Nome)); }
void Texto(TDataSet& D, const char* Nome, const QString& Valor) { Campo(D, Nome).SetAsString(Valor); }
void Numero(TDataSet& D, const char* Nome, double Valor) { Campo(D, Nome).SetAsFloat(Valor); }
void Dinheiro(TDataSet& D, const char* Nome, Currency Valor) { Campo(D, Nome).SetAsCurrency(Valor); }
Currency Dinheiro(TDataSet& D, const char* Nome) { return Campo(D, Nome).AsCurrency(); }

}  // namespace

namespace uTributosDevolucao {

TTributosDevolucao Calcular(const TParametrosFiscais& Parametros, const TNotaTributosDevolucao& Nota,
                            const TLinhaTributosDevolucao& Linha) {
    TClientDataSet dados, itens, pgtos, receber, refs, itensDI, adicao, seriais;
    CriarCamposNota(dados, itens, pgtos, receber, refs, itensDI, adicao, seriais);
    TMotorFiscalNota motor(dados, itens, Parametros);
    motor.Ligar();
    TParticipanteFiscal participante;
    participante.UF = Nota.UfParticipante;
    participante.TipoICMS = Nota.UfParticipante.isEmpty() || Nota.UfParticipante == Parametros.UFEmpresa ? 1 : 2;
    motor.SetParticipante(participante);
    // The whole note is typed in as a document being loaded: the codes and
    // rates written are the sold line's, not the product's of today.
    motor.SetCarregandoDocumento(true);

    dados.Append();
    Texto(dados, "ACODEMPRESA", Parametros.CodEmpresa);
    Texto(dados, "TIPO", QStringLiteral("E"));
    Texto(dados, "FIN_NFE", QStringLiteral("4"));
    Texto(dados, "MODELO", QStringLiteral("55"));
    Texto(dados, "AUF", Nota.UfParticipante.isEmpty() ? Parametros.UFEmpresa : Nota.UfParticipante);
    Texto(dados, "CFOP", Nota.Cfop);
    Texto(dados, "IND_FINAL", Nota.ConsumidorFinal ? QStringLiteral("T") : QStringLiteral("F"));

    itens.Append();
    Texto(itens, "cfop", Linha.Cfop);
    // The situation first: its change resets the margin to the state's.
    Texto(itens, "cst", Linha.Cst);
    Numero(itens, "nfator_red", Linha.FatorRed);
    Numero(itens, "mva", Linha.Mva);
    Numero(itens, "npercicms", Linha.PercIcms);
    Numero(itens, "perc_icms_st", Linha.PercIcmsST);
    Texto(itens, "cst_ipi", Linha.CstIpi);
    Numero(itens, "npercipi", Linha.PercIpi);
    Numero(itens, "perc_ipi_devolucao", Linha.PercIpiDevolucao);
    Numero(itens, "perc_fcp", Linha.PercFcp);
    Numero(itens, "perc_fcp_st", Linha.PercFcpST);
    Texto(itens, "cst_pis", Linha.CstPis);
    Numero(itens, "perc_pis", Linha.PercPis);
    Texto(itens, "cst_cofins", Linha.CstCofins);
    Numero(itens, "perc_cofins", Linha.PercCofins);
    Numero(itens, "nqtde", Linha.Qtde);
    Dinheiro(itens, "npreco", Linha.Preco);
    Dinheiro(itens, "vr_frete", Linha.Frete);
    // The line's value is the return's own (its share of the sold line's,
    // discount taken), not the price times the quantity again.
    Dinheiro(itens, "VrLiquido", Linha.Liquido);
    Dinheiro(itens, "vr_liq", Linha.Liquido);
    motor.AtualizarBaseIPI();
    motor.CalcularIPI();
    motor.AtualizarBasesICMS();
    motor.AtualizarBaseFCP();
    motor.CalcularFCP();
    motor.CalcularIPIDevolucao();
    Dinheiro(itens, "vr_icms", Linha.Icms);
    Dinheiro(itens, "vr_pis", Linha.Pis);
    Dinheiro(itens, "vr_cofins", Linha.Cofins);
    Texto(itens, "class_trib_ibs_cbs", Linha.ClassTribIbsCbs);
    Texto(itens, "cst_ibs_cbs", Linha.CstIbsCbs);
    motor.CalcularIBSCBS();

    TTributosDevolucao t;
    t.BaseIpi = Dinheiro(itens, "vr_base_ipi");
    t.Ipi = Dinheiro(itens, "nvaloripi");
    t.IpiDevolucao = Dinheiro(itens, "vr_ipi_devolucao");
    t.BaseIcmsST = Dinheiro(itens, "vr_base_icms_st");
    t.IcmsST = Dinheiro(itens, "vr_icms_st");
    t.BaseFcp = Dinheiro(itens, "vr_base_fcp");
    t.Fcp = Dinheiro(itens, "vr_fcp");
    t.BaseFcpST = Dinheiro(itens, "vr_base_fcp_st");
    t.FcpST = Dinheiro(itens, "vr_fcp_st");
    t.Mva = Campo(itens, "mva").AsFloat();
    if (Linha.CstIbsCbs == QLatin1String("000")) {
        t.BaseIbsCbs = Dinheiro(itens, "vr_base_ibs_cbs");
        t.IbsUf = Dinheiro(itens, "vr_ibs_uf");
        t.IbsMun = Dinheiro(itens, "vr_ibs_mun");
        t.Cbs = Dinheiro(itens, "vr_cbs");
        t.PercIbsUf = Campo(itens, "perc_ibs_uf").AsFloat();
        t.PercIbsMun = Campo(itens, "perc_ibs_mun").AsFloat();
        t.PercCbs = Campo(itens, "perc_cbs").AsFloat();
    }
    itens.Cancel();
    dados.Cancel();
    return t;
}

}  // namespace uTributosDevolucao
