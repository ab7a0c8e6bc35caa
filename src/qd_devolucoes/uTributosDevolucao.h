// Unit uTributosDevolucao: the taxes a returned line carries on the return's
// inbound NF-e (IPI, ICMS-ST, FCP, FCP-ST, IBS and CBS), computed by the
// note-emission tax engine on an inbound return note of one line, from the
// sold line's rates and the returned line's own value. The engine's rules
// stay in one place: a return is taxed as any entry the emission screens
// type.
#pragma once

#include <Currency.h>

#include <QString>

struct TParametrosFiscais;

// The note the line belongs to, as the engine reads its header.
struct TNotaTributosDevolucao {
    QString UfParticipante;  // the counterpart's state (the company's when none)
    QString Cfop;            // the header's
    bool ConsumidorFinal = true;
};

// The returned line: the sold line's codes and rates, the note type's IPI
// and IBS/CBS codes, and the line's own value as the return computed it.
struct TLinhaTributosDevolucao {
    QString Cfop, Cst, CstIpi, CstPis, CstCofins, CstIbsCbs, ClassTribIbsCbs;
    double Qtde = 0;
    double PercIcms = 0, FatorRed = 1, Mva = 0, PercIcmsST = 0, PercIpi = 0, PercIpiDevolucao = 0;
    double PercFcp = 0, PercFcpST = 0, PercPis = 0, PercCofins = 0;
    Currency Preco, Liquido, Frete;
    // Kept as the return's proportion gave them; the IBS/CBS base takes
    // these, so the note's line adds up as it is written.
    Currency Icms, Pis, Cofins;
};

struct TTributosDevolucao {
    Currency BaseIpi, Ipi, IpiDevolucao;
    Currency BaseIcmsST, IcmsST;
    Currency BaseFcp, Fcp, BaseFcpST, FcpST;
    Currency BaseIbsCbs, IbsUf, IbsMun, Cbs;
    double Mva = 0, PercIbsUf = 0, PercIbsMun = 0, PercCbs = 0;
};

namespace uTributosDevolucao {

TTributosDevolucao Calcular(const TParametrosFiscais& Parametros, const TNotaTributosDevolucao& Nota,
                            const TLinhaTributosDevolucao& Linha);

}  // namespace uTributosDevolucao
