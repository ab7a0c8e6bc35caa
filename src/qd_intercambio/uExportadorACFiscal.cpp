#include "uExportadorACFiscal.h"

#include <Cp1252.h>
#include <Dinheiro.h>
#include <SysUtils.h>

#include <QIODevice>

#include <cstdlib>

namespace ACFiscal {

namespace {

// "Field in list" of the layout: the text occurs within the list, never when empty.
bool EmLista(const QString& Campo, const char* Lista) {
    return !Campo.isEmpty() && QString::fromLatin1(Lista).contains(Campo);
}

// The revenue natures of an item's COFINS and PIS: an outbound item always
// carries them, an inbound one only under a CST that asks for a nature.
void NaturezasReceita(TLinha& l, bool Entrada, const QString& CSTCOFINS, const QString& NaturezaCOFINS,
                      const QString& CSTPIS, const QString& NaturezaPIS) {
    const char* const CSTsNatureza = "04,05,06,07,08,09";
    !Entrada || EmLista(CSTCOFINS, CSTsNatureza) ? l.Texto(NaturezaCOFINS) : l.Vazio();
    !Entrada || EmLista(CSTPIS, CSTsNatureza) ? l.Texto(NaturezaPIS) : l.Vazio();
}

}  // namespace

// ---- TTexto ----

TTexto& TTexto::operator=(const QString& Valor) {
    QString v = FRegra == Inalterado ? Valor : Valor.trimmed();
    if (FRegra == SoDigitos) {
        QString d;
        d.reserve(v.size());
        for (QChar c : v)
            if (c >= u'0' && c <= u'9') d += c;
        v = d;
    }
    if (FMaximo > 0 && v.size() > FMaximo) v.truncate(FMaximo);
    FValor = v;
    return *this;
}

// ---- formatting ----

QString FormatarDinheiro(Currency Valor, int Casas) {
    const qint64 u = ArredondarDinheiroABNT(Valor, Casas).Units();
    const qint64 a = std::llabs(u);
    qint64 divisor = 1;
    for (int i = Casas; i < 4; ++i) divisor *= 10;
    const qint64 fracao = (a % Currency::Scale) / divisor;
    QString s = u < 0 ? QStringLiteral("-") : QString();
    s += QString::number(a / Currency::Scale);
    if (Casas > 0) s += QLatin1Char('.') + QString::number(fracao).rightJustified(Casas, QLatin1Char('0'));
    return s;
}

TLinha::TLinha(const char* Tag, int NumeroLinha, QStringList* Ajustes)
    : FTexto(QString::fromLatin1(Tag)), FTag(Tag), FNumeroLinha(NumeroLinha), FAjustes(Ajustes) {}

TLinha& TLinha::Campo(const QString& Valor) {
    ++FCampos;
    FTexto += QLatin1Char('|');
    FTexto += Valor;
    return *this;
}

TLinha& TLinha::Texto(const QString& Valor) {
    const bool barra = Valor.contains(QLatin1Char('|'));
    const bool quebra = Valor.contains(QLatin1Char('\r')) || Valor.contains(QLatin1Char('\n'));
    if (!barra && !quebra) return Campo(Valor);
    QString v = Valor;
    v.replace(QLatin1Char('|'), QLatin1Char(';'));
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (FAjustes) {
        QStringList o;
        if (barra) o << QString::fromUtf8("\"|\" trocado por \";\"");
        if (quebra) o << QString::fromUtf8("quebra de linha trocada por espaço");
        *FAjustes << QString::fromUtf8("Linha %1 (%2), campo %3: %4.")
                         .arg(FNumeroLinha)
                         .arg(QString::fromLatin1(FTag))
                         .arg(FCampos + 1)
                         .arg(o.join(QStringLiteral(" e ")));
    }
    return Campo(v);
}

TLinha& TLinha::Inteiro(qint64 Valor) { return Campo(QString::number(Valor)); }

TLinha& TLinha::Inteiro4(qint64 Valor) {
    const QString d = QString::number(std::llabs(Valor)).rightJustified(4, QLatin1Char('0'));
    return Campo(Valor < 0 ? QStringLiteral("-") + d : d);
}

TLinha& TLinha::Decimal2(Currency Valor) { return Campo(FormatarDinheiro(Valor, 2)); }
TLinha& TLinha::Decimal2(double Numero) { return Campo(QString::number(Numero, 'f', 2)); }
TLinha& TLinha::Decimal3(Currency Valor) { return Campo(FormatarDinheiro(Valor, 3)); }
TLinha& TLinha::Decimal3(double Numero) { return Campo(QString::number(Numero, 'f', 3)); }
TLinha& TLinha::Decimal42(double Numero) {
    return Campo(QString::number(Numero, 'f', 2).rightJustified(4, QLatin1Char(' ')));
}
TLinha& TLinha::Geral2(double Numero) { return Campo(QString::number(Numero, 'g', 2)); }
TLinha& TLinha::Data(TDateTime Valor) { return Campo(TExportadorACFiscal::FormatarData(Valor)); }
TLinha& TLinha::SN(bool Valor) { return Campo(Valor ? QStringLiteral("S") : QStringLiteral("N")); }

TLinha& TLinha::Vazio(int Quantos) {
    for (int i = 0; i < Quantos; ++i) Campo(QString());
    return *this;
}

TLinha& TLinha::Constante(const char* Valor, int Quantos) {
    for (int i = 0; i < Quantos; ++i) Campo(QString::fromLatin1(Valor));
    return *this;
}

TLinha& TLinha::Zero2(int Quantos) { return Constante("0.00", Quantos); }

QString TLinha::Terminar(int Esperados) const {
    if (FCampos != Esperados)
        throw Exception(Format(QString::fromUtf8("Registro %s montado com %d campos; o leiaute pede %d."),
                               {QString::fromLatin1(FTag), FCampos, Esperados}));
    return FTexto + QStringLiteral("\r\n");
}

// ---- the writer ----

QString TExportadorACFiscal::FormatarData(TDateTime Data) {
    if (Data.Value() == 0) return QString();
    return FormatDateTime(QStringLiteral("yyyymmdd"), Data);
}

void TExportadorACFiscal::EscreverTexto(QIODevice& Arquivo, const QString& Texto) {
    int semCodigo = 0;
    const QByteArray bytes = Cp1252::Encode(Texto, '?', &semCodigo);
    if (semCodigo > 0)
        FAjustes << QString::fromUtf8("Linha %1: %2 caractere(s) sem equivalente em Windows-1252 gravado(s) como \"?\".")
                        .arg(FContadorLinhas + 1)
                        .arg(semCodigo);
    if (Arquivo.write(bytes) != bytes.size())
        throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo: %s"), {Arquivo.errorString()}));
}

void TExportadorACFiscal::Gravar(QIODevice& Arquivo, const TLinha& Linha, int Campos) {
    EscreverTexto(Arquivo, Linha.Terminar(Campos));
    ++FContadorLinhas;
}

void TExportadorACFiscal::EscreverTRA(QIODevice& Arquivo) {
    EscreverTexto(Arquivo, QStringLiteral("TRA|") + QString::number(FContadorLinhas + 1));
}

void TExportadorACFiscal::EscreverCAB(const TRegistroCAB& R, QIODevice& Arquivo) {
    TLinha l = Nova("CAB");
    l.Texto(R.VersaoLayout).Texto(R.NomeSistema).Data(R.DataGeracao).Texto(R.NomeEmpresa);
    l.Data(R.DataInicial).Data(R.DataFinal).Texto(R.Comentario).SN(R.AliquotaEspecificaPisCofins);
    Gravar(Arquivo, l, 8);
}

void TExportadorACFiscal::EscreverPAR(const TRegistroPAR& R, QIODevice& Arquivo) {
    TLinha l = Nova("PAR");
    l.Inteiro(R.Codigo).Texto(R.Nome).Texto(R.UF).Texto(R.CNPJCPF).Texto(R.InscricaoEstadual).Vazio();
    l.Constante("N", 4).SN(R.OrgaoPublico).Constante("N", 3).Constante("35");
    l.Texto(R.Endereco).Inteiro(R.Numero).Vazio().Constante("1").Texto(R.Bairro).Texto(R.CEP);
    l.Texto(R.CodigoMunicipio).Vazio(2).Texto(R.InscricaoSuframa).Constante("N").Vazio(2);
    l.Texto(R.CodigoPais).SN(R.Estrangeiro).Texto(R.IndicadorIE).Texto(R.Email).Constante("N", 2).Vazio();
    Gravar(Arquivo, l, 35);
}

void TExportadorACFiscal::EscreverUND(const TRegistroUND& R, QIODevice& Arquivo) {
    TLinha l = Nova("UND");
    l.Texto(R.Unidade).Texto(R.Descricao);
    Gravar(Arquivo, l, 2);
}

void TExportadorACFiscal::EscreverPRO(const TRegistroPRO& R, QIODevice& Arquivo) {
    TLinha l = Nova("PRO");
    l.Texto(R.Codigo).Texto(R.Descricao).Texto(R.CodigoEstab).Texto(R.NCM).Texto(R.Unidade);
    l.Texto(R.IndicadorUnidade).Texto(R.CodigoUnidade).Texto(R.NCMReduzido).Texto(R.Grupo).Texto(R.Genero);
    l.Texto(R.CodigoBarras).Decimal42(R.FatorReducao).Vazio(10).Texto(R.Inativo).Vazio(12);
    l.Geral2(R.AliquotaICMS).Constante("N").Vazio(2).Texto(R.CEST);
    Gravar(Arquivo, l, 40);
}

void TExportadorACFiscal::EscreverOUM(const TRegistroOUM& R, QIODevice& Arquivo) {
    TLinha l = Nova("OUM");
    l.Texto(R.CodigoProduto).Texto(R.Unidade).Decimal3(R.FatorConversao).Texto(R.CodigoBarras);
    Gravar(Arquivo, l, 4);
}

void TExportadorACFiscal::EscreverNFM(const TRegistroNFM& R, QIODevice& Arquivo) {
    const bool nf1 = R.Especie == QStringLiteral("NF1");
    const bool nfe = R.Especie == QStringLiteral("NFE");
    const bool saida = R.Operacao == QStringLiteral("S");
    const bool entrada = R.Operacao == QStringLiteral("E");
    TLinha l = Nova("NFM");
    l.Inteiro4(R.Estabelecimento).Texto(R.Operacao).Texto(R.Especie).SN(R.EmissaoPropria);
    nf1 ? l.Texto(R.AIDF) : l.Vazio();
    l.Texto(R.Serie).Texto(R.Subserie).Texto(R.Numero);
    if (R.EmissaoPropria && nf1)
        l.Texto(R.FormularioInicial).Texto(R.FormularioFinal);
    else
        l.Vazio(2);
    l.Data(R.DataEmissao);
    saida ? l.Texto(R.Situacao) : l.Vazio();
    if (R.Cancelada) {
        l.Vazio(24);
    } else {
        l.Data(R.DataEntradaSaida).Inteiro(R.CodigoParticipante).Constante("N").Vazio(9);
        l.Decimal2(R.ValorProdutos).Decimal2(R.ValorFrete).Decimal2(R.ValorSeguro).Decimal2(R.OutrasDespesas);
        l.Zero2().Vazio().Decimal2(R.ValorIPI).Zero2().Decimal2(R.ValorServicos).Decimal2(R.ValorDesconto);
        l.Decimal2(R.ValorDocumento).Inteiro(R.QuantidadeTotal);
    }
    entrada ? l.Constante("N", 3) : l.Vazio(3);
    if (R.Cancelada) {
        l.Vazio(26);
    } else {
        l.Zero2(2).Vazio().Constante("N").Vazio(4).Texto(R.Fatura).Texto(R.NumeroECF).Texto(R.NumeroCupom);
        l.Decimal2(R.ValorContabil).Decimal2(R.ValorContabil2).Zero2(10).Constante("N").Texto(R.Observacao).Zero2();
    }
    nfe ? l.Texto(R.ChaveAcesso) : l.Vazio();
    R.Cancelada ? l.Vazio() : l.Zero2();
    l.Zero2();
    R.EmissaoPropria ? l.Texto(R.JustificativaCancelamento) : l.Vazio();
    (nfe && saida) || R.EmissaoPropria ? l.Texto(R.CFOP) : l.Vazio();
    l.Vazio(2);
    saida ? l.Texto(R.Hora) : l.Vazio();
    l.Vazio(5).Constante(saida ? "S" : "N").Constante(saida ? "2" : "1").Vazio(3);
    l.Constante(entrada && R.Especie == QStringLiteral("NFA") ? "S" : "N").Zero2();
    Gravar(Arquivo, l, 85);
}

void TExportadorACFiscal::EscreverPNM(const TRegistroPNM& R, QIODevice& Arquivo) {
    TLinha l = Nova("PNM");
    l.Texto(R.CodigoProduto).Texto(R.CFOP).Texto(R.CFOPAdicional);
    R.OptanteSimples ? l.Vazio(2) : l.Texto(R.OrigemMercadoria).Texto(R.CSTICMS);
    l.Texto(R.Unidade).Decimal2(R.Quantidade).Decimal3(R.ValorTotal).Decimal2(R.ValorIPIIndustria);
    l.Texto(R.TributacaoICMS).Decimal2(R.BaseICMS).Decimal2(R.AliquotaICMS).Zero2(2).Texto(R.ClasseCSTICMS);
    l.Constante("1").Zero2(5).Decimal2(R.ValorICMSST).Zero2(8).Texto(R.ClasseCSTIPI);
    l.Decimal2(R.BaseIPI).Decimal2(R.AliquotaIPI).Decimal2(R.ValorIPI).Texto(R.CSTIPI);
    R.LucroRealOuPresumido ? l.Texto(R.CSTCOFINS).Texto(R.CSTPIS) : l.Vazio(2);
    EmLista(R.CSTCOFINS, "98,99") ? l.Vazio() : l.Decimal2(R.BaseCOFINS);
    EmLista(R.CSTPIS, "98,99") ? l.Vazio() : l.Decimal2(R.BasePIS);
    l.Decimal2(R.ValorFrete).Decimal2(R.ValorSeguro).Decimal2(R.ValorDesconto).Decimal2(R.ValorContabil);
    NaturezasReceita(l, R.Entrada, R.CSTCOFINS, R.NaturezaReceitaCOFINS, R.CSTPIS, R.NaturezaReceitaPIS);
    l.Vazio(2);
    R.OptanteSimples ? l.Texto(R.OrigemMercadoriaSN).Texto(R.CSOSN) : l.Vazio(2);
    l.Constante("1").Vazio(3).Constante("1").Vazio(6).Decimal2(R.OutrasDespesas).Vazio().Constante("0").Vazio(5);
    l.Texto(R.Combustivel).Vazio(4).Zero2().Vazio().Decimal2(R.ValorDIFAL).Zero2();
    l.Decimal2(R.AliquotaInterestadual).Decimal2(R.AliquotaInterna);
    Gravar(Arquivo, l, 79);
}

void TExportadorACFiscal::EscreverINM(const TRegistroINM& R, QIODevice& Arquivo) {
    TLinha l = Nova("INM");
    l.Decimal2(R.ValorContabil).Texto(R.UF).Texto(R.CFOP).Texto(R.CFOPAdicional).Decimal2(R.BaseICMS);
    l.Decimal2(R.AliquotaICMS).Decimal2(R.ValorICMS).Decimal2(R.ValorIsentasICMS).Decimal2(R.ValorOutrasICMS);
    l.Decimal2(R.BaseIPI).Decimal2(R.ValorIPI).Decimal2(R.ValorIsentasIPI).Decimal2(R.ValorOutrasIPI).Vazio(4);
    l.Texto(R.OrigemMercadoria).Texto(R.CSTICMS).Texto(R.OrigemMercadoriaSN).Vazio().Texto(R.CSTIPI);
    l.Constante("N", 2);
    Gravar(Arquivo, l, 24);
}

void TExportadorACFiscal::EscreverDNM(const TRegistroDNM& R, QIODevice& Arquivo) {
    TLinha l = Nova("DNM");
    l.Decimal2(R.BaseICMS).Decimal2(R.AliquotaICMS).Decimal2(R.AliquotaInterna);
    Gravar(Arquivo, l, 3);
}

void TExportadorACFiscal::EscreverSNM(const TRegistroSNM& R, QIODevice& Arquivo) {
    TLinha l = Nova("SNM");
    l.Constante("1").Decimal2(R.Valor).Zero2().Decimal2(R.Base).Decimal2(R.Aliquota).Zero2(2);
    Gravar(Arquivo, l, 7);
}

void TExportadorACFiscal::EscreverSVN(const TRegistroSVN& R, QIODevice& Arquivo) {
    TLinha l = Nova("SVN");
    l.Texto(R.CodigoServico).Decimal2(R.ValorServico).Decimal2(R.BaseISS).Decimal2(R.AliquotaISS);
    l.Decimal2(R.ValorISS);
    if (R.LucroRealOuPresumido && !R.Cancelada)
        l.Texto(R.CSTCOFINS).Decimal2(R.BaseCOFINS).Texto(R.CSTPIS).Decimal2(R.BasePIS);
    else
        l.Vazio(4);
    l.Vazio();
    R.Entrada ? l.Zero2() : l.Vazio();
    Gravar(Arquivo, l, 11);
}

void TExportadorACFiscal::EscreverTSN(const TRegistroTSN& R, QIODevice& Arquivo) {
    TLinha l = Nova("TSN");
    l.Decimal2(R.BaseISS).Vazio().Texto(R.CodigoAtividade).Constante("1").Decimal2(R.AliquotaISS);
    l.Decimal2(R.ValorServicos).Texto(R.UF).Texto(R.CodigoMunicipio).Vazio().Texto(R.CodigoServico).Vazio();
    Gravar(Arquivo, l, 11);
}

void TExportadorACFiscal::EscreverNVC(const TRegistroNVC& R, QIODevice& Arquivo) {
    TLinha l = Nova("NVC");
    l.Inteiro4(R.Estabelecimento).Texto(R.AIDF).Texto(R.Serie).Texto(R.Subserie).Texto(R.Numero).Vazio();
    l.Texto(R.FormularioInicial).Texto(R.FormularioFinal).Data(R.DataEmissao).SN(R.Cancelada);
    if (R.Cancelada) {
        l.Vazio(16);
    } else {
        l.Data(R.DataSaida).Decimal2(R.ValorProdutos).Decimal2(R.ValorDesconto).Inteiro(R.QuantidadeTotal);
        l.Texto(R.Fatura).Texto(R.NumeroECF).Texto(R.NumeroCupom).Decimal2(R.ValorContabil);
        l.Decimal2(R.ValorContabil2).Zero2(6).Texto(R.Observacao);
    }
    l.Texto(R.CodigoCliente);
    Gravar(Arquivo, l, 27);
}

void TExportadorACFiscal::EscreverPNC(const TRegistroPNC& R, QIODevice& Arquivo) {
    TLinha l = Nova("PNC");
    l.Texto(R.CodigoProduto).Texto(R.CFOP).Texto(R.OrigemMercadoria).Texto(R.CSTICMS).Texto(R.Unidade);
    l.Decimal2(R.Quantidade).Decimal2(R.ValorLiquido).Texto(R.TributacaoICMS).Decimal2(R.BaseICMS);
    l.Decimal2(R.AliquotaICMS).Decimal2(R.BaseCOFINS).Decimal2(R.BasePIS);
    R.LucroRealOuPresumido ? l.Texto(R.CSTCOFINS).Texto(R.CSTPIS) : l.Vazio(2);
    NaturezasReceita(l, R.Entrada, R.CSTCOFINS, R.NaturezaReceitaCOFINS, R.CSTPIS, R.NaturezaReceitaPIS);
    Gravar(Arquivo, l, 16);
}

void TExportadorACFiscal::EscreverIVC(const TRegistroIVC& R, QIODevice& Arquivo) {
    TLinha l = Nova("IVC");
    l.Texto(R.UF).Texto(R.CFOP).Decimal2(R.ValorContabil).Decimal2(R.BaseICMS).Decimal2(R.AliquotaICMS);
    l.Decimal2(R.ValorICMS).Zero2().Decimal2(R.ValorIsentasOutras).Vazio(3);
    Gravar(Arquivo, l, 11);
}

void TExportadorACFiscal::EscreverCFC(const TRegistroCFC& R, QIODevice& Arquivo) {
    TLinha l = Nova("CFC");
    l.Inteiro4(R.Estabelecimento).Data(R.DataMovimento).Texto(R.NumeroECF).Texto(R.ContadorOrdemOperacao);
    l.Texto(R.COOInicial).Texto(R.COOFinal).Texto(R.ContadorReducaoZ).Texto(R.ContadorReinicioOperacao);
    l.Decimal2(R.VendaBrutaDia).Decimal2(R.GrandeTotal).Decimal2(R.CancelamentosICMS).Decimal2(R.DescontosICMS);
    l.Decimal2(R.SubstituicaoTributariaICMS).Decimal2(R.IsentasICMS).Decimal2(R.NaoIncidenciaICMS).Zero2();
    l.Constante("N").Vazio(5).Zero2(8).Constante("Atencao: dados parciais, pois o sistema nao gera Mapa Resumo");
    l.Constante("N").Zero2().Inteiro4(R.Estabelecimento).Vazio();
    Gravar(Arquivo, l, 35);
}

void TExportadorACFiscal::EscreverCCF(const TRegistroCCF& R, QIODevice& Arquivo) {
    TLinha l = Nova("CCF");
    l.Texto(R.Numero).Decimal2(R.ValorISS).Zero2().Texto(R.CodigoCliente).Texto(R.Situacao).Zero2().Vazio(22);
    Gravar(Arquivo, l, 28);
}

void TExportadorACFiscal::EscreverPCC(const TRegistroPCC& R, QIODevice& Arquivo) {
    TLinha l = Nova("PCC");
    l.Texto(R.CodigoProduto).Decimal3(R.Quantidade).Texto(R.Unidade).Decimal2(R.ValorTotal).Texto(R.CFOP);
    l.Texto(R.TributacaoICMS).Decimal2(R.BaseICMS).Decimal2(R.AliquotaICMS).Decimal2(R.BaseCOFINS);
    l.Decimal2(R.BasePIS).Texto(R.OrigemMercadoria).Texto(R.CSTICMS);
    R.LucroRealOuPresumido ? l.Texto(R.CSTPIS).Texto(R.CSTCOFINS) : l.Vazio(2);
    NaturezasReceita(l, R.Entrada, R.CSTCOFINS, R.NaturezaReceitaCOFINS, R.CSTPIS, R.NaturezaReceitaPIS);
    l.Decimal2(R.ValorCancelado).Decimal2(R.ValorDesconto).Decimal2(R.ValorLiquido).Constante("1");
    l.Decimal2(R.AliquotaCOFINS).Zero2().Decimal2(R.ValorCOFINS).Constante("1").Decimal2(R.AliquotaPIS).Zero2();
    l.Decimal2(R.ValorPIS).Zero2().Texto(R.OrigemMercadoriaSN).Vazio();
    Gravar(Arquivo, l, 30);
}

void TExportadorACFiscal::EscreverICF(const TRegistroICF& R, QIODevice& Arquivo) {
    TLinha l = Nova("ICF");
    l.Decimal2(R.ValorContabil).Texto(R.UF).Texto(R.CFOP).Decimal2(R.BaseICMS).Decimal2(R.AliquotaICMS);
    l.Decimal2(R.ValorICMS).Decimal2(R.ValorIsentasICMS).Decimal2(R.ValorOutrasICMS).Vazio(3);
    l.Texto(R.OrigemMercadoria).Texto(R.CSTICMS).Texto(R.OrigemMercadoriaSN).Vazio().Constante("N", 2).Vazio(2);
    Gravar(Arquivo, l, 19);
}

void TExportadorACFiscal::EscreverIIV(const TRegistroIIV& R, QIODevice& Arquivo) {
    TLinha l = Nova("IIV");
    l.Inteiro4(R.Estabelecimento).Data(R.DataInventario).Texto(R.CodigoProduto).Decimal2(R.Quantidade);
    l.Texto(R.Unidade).Decimal2(R.ValorUnitario).Vazio(3).Zero2(4);
    Gravar(Arquivo, l, 13);
}

void TExportadorACFiscal::EscreverCTC(const TRegistroCTC& R, QIODevice& Arquivo) {
    const bool ce = R.UFEmpresa == QStringLiteral("CE");
    TLinha l = Nova("CTC");
    l.Inteiro4(R.Estabelecimento).Texto(R.Operacao).Texto(R.Especie).Vazio().Texto(R.Serie).Texto(R.Subserie);
    l.Texto(R.Numero).Vazio().Data(R.DataEmissao).Vazio().Data(R.DataPrestacao).Texto(R.ModalidadeFrete);
    l.Texto(R.Remetente).Vazio().Texto(R.CFOP).Decimal2(R.ValorTotal).Decimal2(R.BaseCalculo);
    l.Decimal2(R.AliquotaICMS).Decimal2(R.ValorICMS).Zero2().Decimal2(R.ValorOutros);
    ce ? l.Texto(R.UF).Texto(R.CodigoMunicipio) : l.Vazio(2);
    l.Vazio(12).Constante("N").Zero2(3).Vazio(12).Texto(R.Observacao).Vazio().Texto(R.CST);
    R.Especie == QStringLiteral("CTE") ? l.Texto(R.ChaveAcesso) : l.Vazio();
    l.Vazio(7);
    Gravar(Arquivo, l, 62);
}

void TExportadorACFiscal::EscreverNCT(const TRegistroNCT& R, QIODevice& Arquivo) {
    TLinha l = Nova("NCT");
    l.Texto(R.Especie).Texto(R.Serie).Texto(R.Subserie).Texto(R.Numero).Data(R.DataEmissao);
    l.Decimal2(R.ValorContabil);
    R.Especie == QStringLiteral("NFE") ? l.Texto(R.ChaveAcesso) : l.Vazio();
    Gravar(Arquivo, l, 7);
}

void TExportadorACFiscal::Exportar(const TRegistroCAB& C, QIODevice& Arquivo) {
    EscreverCAB(C, Arquivo);
    for (const auto& p : C.Participantes) EscreverPAR(*p, Arquivo);
    for (const auto& u : C.Unidades) EscreverUND(*u, Arquivo);
    for (const auto& p : C.Produtos) {
        EscreverPRO(*p, Arquivo);
        for (const auto& o : p->OutrasUnidades) EscreverOUM(*o, Arquivo);
    }
    for (const auto& n : C.NotasFiscais) {
        EscreverNFM(*n, Arquivo);
        for (const auto& r : n->Itens) EscreverPNM(*r, Arquivo);
        for (const auto& r : n->ResumosICMS) EscreverINM(*r, Arquivo);
        for (const auto& r : n->DiferenciaisAliquota) EscreverDNM(*r, Arquivo);
        for (const auto& r : n->SubstituicoesICMS) EscreverSNM(*r, Arquivo);
        for (const auto& r : n->Servicos) EscreverSVN(*r, Arquivo);
        for (const auto& r : n->TotaisServicos) EscreverTSN(*r, Arquivo);
    }
    for (const auto& n : C.NotasConsumidor) {
        EscreverNVC(*n, Arquivo);
        for (const auto& r : n->Itens) EscreverPNC(*r, Arquivo);
        for (const auto& r : n->ResumosICMS) EscreverIVC(*r, Arquivo);
    }
    for (const auto& d : C.MovimentosECF) {
        EscreverCFC(*d, Arquivo);
        for (const auto& c : d->Cupons) {
            EscreverCCF(*c, Arquivo);
            for (const auto& i : c->Itens) EscreverPCC(*i, Arquivo);
        }
        for (const auto& r : d->ResumosICMS) EscreverICF(*r, Arquivo);
    }
    for (const auto& i : C.ItensInventario) EscreverIIV(*i, Arquivo);
    for (const auto& c : C.Conhecimentos) {
        EscreverCTC(*c, Arquivo);
        for (const auto& d : c->DocumentosCobertos) EscreverNCT(*d, Arquivo);
    }
    EscreverTRA(Arquivo);
}

}  // namespace ACFiscal
