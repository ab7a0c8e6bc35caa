// The return of every wallet of the worked examples (tst_KitBoletoExemplosBancos)
// read by the bank's own reader. The return records are written with the
// field-table engine, after FEBRABAN "Layout Padrão de Arquivos CNAB 240"
// (segment T: own number, wallet, document number, due date, value, "uso
// da empresa"; U: amounts, occurrence and credit dates) and each bank's
// CNAB 400 return detail (the manuals named by each table): the bank echoes in T the own number, wallet and agency
// fields of the segment P it received, so those come from the remittance;
// the rest comes from the title itself, so a remittance that loses a field
// cannot hide a reader that loses it too.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoBanestes.h>
#include <KitBancoBrasil.h>
#include <KitBancoItau.h>
#include <KitBancoSicredi.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>
#include <KitCnabRegistro.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace retornocarteiras {

struct TCarteira {
    const char* Carteira;
    const char* NossoNumero;
};

struct TCenario {
    const char* Caso;
    TKitTipoCobranca Banco;
    const char* Agencia;
    const char* AgenciaDigito;
    const char* Conta;
    const char* ContaDigito;
    const char* Convenio;
    const char* CodigoCedente;
    std::span<const TCarteira> Carteiras;
    // The return gives the bank's whole own number (Sicredi: year, byte and
    // sequence), the slip's without its check digit, not the sequence alone.
    bool NossoNumeroComposto = false;
    const struct TRetorno400* Retorno400 = nullptr;
    // The 17 free positions of the 6-position agreement have no room in its
    // CNAB 400 record: the remittance is refused, never cut.
    bool Recusa400 = false;
};

// What the reader must give back of each title.
struct TEsperado {
    QString NossoNumero;
    QString NumeroDocumento;
    QString SeuNumero;
    Currency Valor;
    TDateTime Vencimento;
};

TDateTime Ocorrencia() { return EncodeDate(2026, 12, 20); }
TDateTime Credito() { return EncodeDate(2026, 12, 21); }

// Segments T and U for each segment P of the remittance, settled (06).
// CodigoCedente: the bank's code of the assignor, which Sicredi's return
// carries in the agreement field (33 to 52) its remittance leaves blank.
QStringList Retorno240(const QStringList& Remessa, std::span<const TEsperado> Titulos, const QString& CodigoCedente) {
    using namespace KitCnabRegistro;
    QString header = Remessa[0];
    EscreverCnab(header, 143, QStringLiteral("2"));   // 2: a return file
    if (Trim(Copy(header, 33, 20)).isEmpty()) EscreverCnab(header, 33, KitBoletoUtil::PadRight(CodigoCedente, 20));
    QString lote = Remessa[1];
    EscreverCnab(lote, 9, QStringLiteral("T"));       // T: a return batch
    QStringList linhas{header, lote};
    int registro = 0;
    qsizetype titulo = 0;
    for (const QString& p : Remessa) {
        if (Copy(p, 8, 1) != u"3" || Copy(p, 14, 1) != u"P") continue;
        const TEsperado& e = Titulos[titulo++];
        const QString banco = Copy(p, 1, 7);
        const QString t = MontarSegmento240(
            QStringLiteral("Segmento T"), banco + u'3' + KitBoletoUtil::PadLeft(IntToStr(++registro), 5) + QStringLiteral("T 06"),
            {Fixo(18, 20, "Agência e Conta", Copy(p, 18, 20)), Fixo(38, 20, "Nosso Número", Copy(p, 38, 20)),
             Fixo(58, 1, "Carteira", Copy(p, 58, 1)), Codigo(59, 15, "Número do Documento", e.NumeroDocumento),
             Data(74, 8, "Vencimento", e.Vencimento), Valor(82, 15, "Valor do Título", e.Valor),
             Inteiro(97, 3, "Banco Cobrador", StrToInt(Copy(p, 1, 3))), Zeros(100, 6, "Agência Cobradora"),
             Codigo(106, 25, "Uso da Empresa", e.SeuNumero), Inteiro(131, 2, "Moeda", 9),
             Inteiro(133, 1, "Tipo de Inscrição", 1), Digitos(134, 15, "Inscrição", QStringLiteral("12345678909")),
             Texto(149, 40, "Nome do Pagador", QStringLiteral("MARIA SILVA")), Zeros(189, 10, "Contrato"),
             Valor(199, 15, "Tarifa", Currency(2.5)), Brancos(214, 10, "Motivos"), Brancos(224, 17)});
        const QString u = MontarSegmento240(
            QStringLiteral("Segmento U"), banco + u'3' + KitBoletoUtil::PadLeft(IntToStr(++registro), 5) + QStringLiteral("U 06"),
            {Zeros(18, 15, "Juros"), Zeros(33, 15, "Desconto"), Zeros(48, 15, "Abatimento"), Zeros(63, 15, "IOF"),
             Valor(78, 15, "Valor Pago", e.Valor), Valor(93, 15, "Valor Líquido", e.Valor - Currency(2.5)),
             Zeros(108, 15, "Outras Despesas"), Zeros(123, 15, "Outros Créditos"),
             Data(138, 8, "Data da Ocorrência", Ocorrencia()), Data(146, 8, "Data do Crédito", Credito()),
             Brancos(154, 4, "Ocorrência do Pagador"), Zeros(158, 8, "Data da Ocorrência do Pagador"),
             Zeros(166, 15, "Valor da Ocorrência do Pagador"), Brancos(181, 30, "Complemento"),
             Zeros(211, 3, "Banco Correspondente"), Brancos(214, 20, "Nosso Número no Correspondente"),
             Brancos(234, 7)});
        linhas << t << u;
    }
    linhas << Remessa[Remessa.size() - 2] << Remessa.last();
    return ContarRetorno240(linhas);
}

// A CNAB 400 record from the fields a layout names: sorted by position, a
// field dropped where an earlier one of the list already sits (so a bank's
// field replaces a default), the positions no field names blank, numbered
// at 395 to 400.
QString Registro400(const QString& Registro, const std::vector<KitCnabRegistro::TCampoCnab>& Lista, qsizetype Sequencia) {
    using namespace KitCnabRegistro;
    std::vector<TCampoCnab> Campos{Inteiro(395, 6, "Sequencial", Sequencia)};
    for (const TCampoCnab& c : Lista) {
        const bool ocupado = std::ranges::any_of(Campos, [&](const TCampoCnab& o) {
            return c.Posicao < o.Posicao + o.Tamanho && o.Posicao < c.Posicao + c.Tamanho;
        });
        if (!ocupado) Campos.push_back(c);
    }
    std::ranges::sort(Campos, {}, &TCampoCnab::Posicao);
    std::vector<TCampoCnab> registro;
    int posicao = 1;
    for (const TCampoCnab& c : Campos) {
        if (c.Posicao > posicao) registro.push_back(Brancos(posicao, c.Posicao - posicao, "Brancos"));
        registro.push_back(c);
        posicao = c.Posicao + c.Tamanho;
    }
    if (posicao <= 400) registro.push_back(Brancos(posicao, 401 - posicao, "Brancos"));
    return MontarRegistro(Registro, 400, registro);
}

// How a bank's CNAB 400 return differs: where it keeps the fields of the
// title the reader must give back.
struct TRetorno400 {
    // The header's fields after the bank's code and name (77 on).
    std::vector<KitCnabRegistro::TCampoCnab> (*Header)(const QStringList& Remessa, const TKitCedente& Cedente);
    // The detail's own number, wallet and what else the bank echoes from
    // the remittance's detail.
    std::vector<KitCnabRegistro::TCampoCnab> (*Detalhe)(const QString& Remessa, const TEsperado& Titulo);
    bool CreditoNaOcorrencia = false;   // Banestes: the settlement's date is the credit's
    bool DocumentoNoSeuNumero = false;  // Sicredi: one "seu número", at 117
    const char* TiposDetalhe = "1";     // Banco do Brasil's 7-position agreement: "7"
};

QStringList Retorno400(const QStringList& Remessa, std::span<const TEsperado> Titulos, const TRetorno400& Banco,
                       const TKitCedente& Cedente) {
    using namespace KitCnabRegistro;
    std::vector<TCampoCnab> header = Banco.Header(Remessa, Cedente);
    for (const TCampoCnab& c : {Fixo(1, 26, "Identificação", QStringLiteral("02RETORNO01COBRANCA       ")),
                                Fixo(27, 20, "Empresa", Copy(Remessa[0], 27, 20)),
                                Fixo(47, 30, "Nome", Copy(Remessa[0], 47, 30))})
        header.push_back(c);
    QStringList linhas{Registro400(QStringLiteral("Header"), header, 1)};
    qsizetype titulo = 0;
    for (const QString& r : Remessa) {
        if (r.isEmpty() || !QString::fromLatin1(Banco.TiposDetalhe).contains(r.at(0))) continue;
        const TEsperado& e = Titulos[titulo++];
        std::vector<TCampoCnab> campos = Banco.Detalhe(r, e);
        for (const TCampoCnab& c :
             {Fixo(1, 1, "Registro", r.left(1)), Inteiro(109, 2, "Ocorrência", 6),
              Data(111, 6, "Data da Ocorrência", Ocorrencia()), Data(147, 6, "Vencimento", e.Vencimento),
              Valor(254, 13, "Valor Pago", e.Valor)})
            campos.push_back(c);
        if (!Banco.DocumentoNoSeuNumero) campos.push_back(Codigo(117, 10, "Número do Documento", e.NumeroDocumento));
        // The amounts the title did not have, zeros where the layouts keep them.
        for (int posicao = 176; posicao < 293; posicao += 13) campos.push_back(Zeros(posicao, 13, "Valores"));
        linhas.append(Registro400(QStringLiteral("Detalhe"), campos, linhas.size() + 1));
    }
    linhas.append(Registro400(QStringLiteral("Trailer"), {KitCnabRegistro::Fixo(1, 1, "Registro", QStringLiteral("9"))},
                              linhas.size() + 1));
    return linhas;
}

using namespace KitCnabRegistro;

// Banco do Brasil, "Leiaute de Arquivo Retorno CNAB 400": the detail of a
// 6-position agreement ("1": own number CCCCCCNNNNN and its digit at 63 to
// 74) and of a 7-position one ("7": own number of 17 at 64 to 80, "uso da
// empresa" at 39), the wallet at 107, the credit date at 176.
std::vector<TCampoCnab> HeaderBB(const QStringList& Remessa, const TKitCedente& Cedente) {
    return {Fixo(77, 18, "Banco", Copy(Remessa[0], 77, 18)), Data(95, 6, "Data de Gravação", Ocorrencia()),
            Inteiro(101, 7, "Sequencial do Retorno", 42)};
}
std::vector<TCampoCnab> DetalheBB(const QString& R, const TEsperado& E) {
    const bool sete = R.startsWith(u'7');
    return {Fixo(2, 36, "Inscrição e Cedente", Copy(R, 2, 36)),
            Codigo(sete ? 39 : 38, 25, "Uso da Empresa", E.SeuNumero),
            Fixo(sete ? 64 : 63, sete ? 17 : 12, "Nosso Número", Copy(R, sete ? 64 : 63, sete ? 17 : 12)),
            Fixo(107, 2, "Carteira", Copy(R, 107, 2)), Valor(153, 13, "Valor do Título", E.Valor),
            Data(176, 6, "Data do Crédito", Credito()), Zeros(182, 7, "Despesa de Cobrança")};
}

// Itaú, "Cobrança CNAB 400", retorno: wallet at 83, own number and DAC at
// 86 to 94, credit date at 296; the header's date, file number and credit
// date at 95, 109 and 114.
std::vector<TCampoCnab> HeaderItau(const QStringList& Remessa, const TKitCedente& Cedente) {
    return {Fixo(77, 18, "Banco", Copy(Remessa[0], 77, 18)), Data(95, 6, "Data de Geração", Ocorrencia()),
            Inteiro(109, 5, "Número do Arquivo", 42), Data(114, 6, "Data de Crédito", Credito())};
}
std::vector<TCampoCnab> DetalheItau(const QString& R, const TEsperado& E) {
    return {Fixo(2, 36, "Inscrição e Conta", Copy(R, 2, 36)), Codigo(38, 25, "Uso da Empresa", E.SeuNumero),
            Fixo(63, 8, "Nosso Número", Copy(R, 63, 8)), Fixo(83, 3, "Carteira", Copy(R, 84, 3)),
            Fixo(86, 8, "Nosso Número", Copy(R, 63, 8)), Zeros(94, 1, "DAC"), Zeros(174, 2, "Espécie"),
            Valor(153, 13, "Valor do Título", E.Valor), Zeros(176, 13, "Despesa"), Zeros(215, 13, "IOF"),
            Zeros(228, 13, "Abatimento"), Zeros(241, 13, "Desconto"), Zeros(267, 13, "Juros"),
            Zeros(280, 13, "Outros Créditos"), Data(296, 6, "Data do Crédito", Credito())};
}

// Banestes CNAB 400, retorno: the header's account at 27 as the remittance's header writes it (the account
// without its first digit, then its check digit), own number at 63, wallet at 108, the value in 10
// positions at 156.
std::vector<TCampoCnab> HeaderBanestes(const QStringList& Remessa, const TKitCedente& Cedente) {
    return {Fixo(27, 11, "Conta", Copy(Remessa[0], 27, 11)), Fixo(77, 18, "Banco", Copy(Remessa[0], 77, 18)),
            Data(95, 6, "Data de Gravação", Ocorrencia())};
}
std::vector<TCampoCnab> DetalheBanestes(const QString& R, const TEsperado& E) {
    return {Fixo(2, 36, "Inscrição e Conta", Copy(R, 2, 36)), Codigo(38, 25, "Uso da Empresa", E.SeuNumero),
            Fixo(63, 10, "Nosso Número", Copy(R, 63, 10)), Fixo(108, 1, "Carteira", Copy(R, 108, 1)),
            Zeros(153, 3, "Complemento"), Valor(156, 10, "Valor do Título", E.Valor)};
}

// Sicredi, "Manual CNAB 400", retorno: wallet 1 (simple) at 14, own number
// at 48 to 56, "seu número" at 117, credit date (yyyymmdd) at 329; the
// header's recording date (yyyymmdd) at 95 and file number at 111.
std::vector<TCampoCnab> HeaderSicredi(const QStringList& Remessa, const TKitCedente& Cedente) {
    return {Fixo(77, 18, "Banco", Copy(Remessa[0], 77, 18)),
            Fixo(95, 8, "Data de Gravação", FormatDateTime(QStringLiteral("yyyymmdd"), Ocorrencia())),
            Inteiro(111, 7, "Número do Arquivo", 42)};
}
std::vector<TCampoCnab> DetalheSicredi(const QString& R, const TEsperado& E) {
    return {Fixo(14, 1, "Carteira", QStringLiteral("1")), Fixo(48, 9, "Nosso Número", Copy(R, 48, 9)),
            Codigo(117, 10, "Seu Número", E.NumeroDocumento), Valor(153, 13, "Valor do Título", E.Valor),
            Zeros(319, 10, "Motivos"),
            Fixo(329, 8, "Data do Crédito", FormatDateTime(QStringLiteral("yyyymmdd"), Credito()))};
}

const TRetorno400 RetornoBB{&HeaderBB, &DetalheBB, false, false, "17"};
const TRetorno400 RetornoItau{&HeaderItau, &DetalheItau};
const TRetorno400 RetornoBanestes{&HeaderBanestes, &DetalheBanestes, true};
const TRetorno400 RetornoSicredi{&HeaderSicredi, &DetalheSicredi, false, true};

}  // namespace retornocarteiras

using namespace retornocarteiras;

class TKitCnabRetornoCarteirasTest : public testing::Test {
protected:
    TKitCnabRetornoCarteirasTest() { QdTeste::Relogio().Definir(QdTeste::InstanteFixo()); }

    // One title per wallet, numbered 1, 2, 3...: its document number, its
    // SeuNumero and a value of its own.
    std::vector<TEsperado> Titulos(const TCenario& C) {
        Boleto.ListadeBoletos().Clear();
        Boleto.Banco().SetTipoCobranca(C.Banco);
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
        c.SetAgencia(QString::fromLatin1(C.Agencia));
        c.AgenciaDigito = QString::fromLatin1(C.AgenciaDigito);
        c.SetConta(QString::fromLatin1(C.Conta));
        c.ContaDigito = QString::fromLatin1(C.ContaDigito);
        c.Convenio = QString::fromLatin1(C.Convenio);
        c.CodigoCedente = QString::fromLatin1(C.CodigoCedente);
        std::vector<TEsperado> esperados;
        int n = 0;
        for (const TCarteira& w : C.Carteiras) {
            ++n;
            TKitTitulo& t = Boleto.CriarTituloNaLista();
            t.DataDocumento = EncodeDate(2026, 12, 1);
            t.SetCarteira(QString::fromLatin1(w.Carteira));
            t.SetNossoNumero(QString::fromLatin1(w.NossoNumero));
            t.NumeroDocumento = QString::number(1000 + n);   // Itaú's 106 and the like: up to 7 digits
            t.SeuNumero = QStringLiteral("SEU%1").arg(n);
            t.SetVencimento(EncodeDate(2026, 12, 31) + n);
            t.SetValorDocumento(Currency::FromUnits((100000 + n * 1234) * 100));
            PreencherSacadoTeste(t.Sacado);
            const QString campo = SomenteNumeros(Boleto.Banco().MontarCampoNossoNumero(t));
            const QString nossoNumero = C.NossoNumeroComposto ? campo.chopped(1) : t.NossoNumero();
            esperados.push_back({nossoNumero, t.NumeroDocumento, t.SeuNumero, t.ValorDocumento(), t.Vencimento()});
        }
        return esperados;
    }

    void Conferir(std::span<const TEsperado> Esperados, bool CreditoNaOcorrencia = false) {
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), qsizetype(Esperados.size()));
        for (qsizetype i = 0; i < qsizetype(Esperados.size()); ++i) {
            SCOPED_TRACE(i + 1);
            const TEsperado& e = Esperados[size_t(i)];
            TKitTitulo& t = Boleto.ListadeBoletos()[i];
            // Compared as numbers: each reader pads to the size it reads.
            EXPECT_EQ(StrToInt64(t.NossoNumero()), StrToInt64(e.NossoNumero)) << t.NossoNumero().toStdString();
            EXPECT_EQ(t.NumeroDocumento, e.NumeroDocumento);
            EXPECT_EQ(t.SeuNumero, e.SeuNumero);
            EXPECT_EQ(t.ValorDocumento(), e.Valor);
            EXPECT_EQ(t.Vencimento(), e.Vencimento);
            EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
            EXPECT_EQ(t.DataOcorrencia, Ocorrencia());
            EXPECT_EQ(t.DataCredito, CreditoNaOcorrencia ? Ocorrencia() : Credito());
        }
    }

    TRegistroLayoutTeste<&RegistrarKitBancoBrasil> RegistroBrasil;
    TRegistroLayoutTeste<&RegistrarKitBancoItau> RegistroItau;
    TRegistroLayoutTeste<&RegistrarKitBancoBanestes> RegistroBanestes;
    TRegistroLayoutTeste<&RegistrarKitBancoSicredi> RegistroSicredi;
    TKitBoleto Boleto;
};

namespace retornocarteiras {

// The wallets of the worked examples, as the tables of tst_KitBoletoExemplosBancos give them.
// The bank's CNAB 240 header names one wallet for the whole file: a file per wallet.
constexpr TCarteira CarteirasBB11[] = {{"11", "74523"}};
constexpr TCarteira CarteirasBB31[] = {{"31", "74524"}};
constexpr TCarteira CarteirasBB51[] = {{"51", "74525"}};
constexpr TCarteira CarteirasBB16[] = {{"16", "74526"}};
constexpr TCarteira CarteirasBB16Livre[] = {{"16", "12345678901234567"}};
constexpr TCarteira CarteirasBB18[] = {{"18", "123456"}};
constexpr TCarteira CarteirasBB4[] = {{"11", "74523"}};
constexpr TCarteira CarteirasBB7[] = {{"17", "74523"}};
constexpr TCarteira CarteirasItau[] = {{"110", "12345678"}, {"109", "12345679"}, {"112", "12345680"},
                                       {"146", "12345681"}, {"106", "12345682"}, {"107", "12345683"},
                                       {"122", "12345684"}, {"142", "12345685"}, {"143", "12345686"},
                                       {"195", "12345687"}, {"196", "12345688"}, {"198", "12345689"}};
// Wallets 107 and 196 go in the bank's direct-collection record ("6"), not a
// registered title's detail: no return detail of theirs in CNAB 400.
constexpr TCarteira CarteirasItau400[] = {{"110", "12345678"}, {"109", "12345679"}, {"112", "12345680"},
                                          {"146", "12345681"}, {"106", "12345682"}, {"122", "12345684"},
                                          {"142", "12345685"}, {"143", "12345686"}, {"195", "12345687"},
                                          {"198", "12345689"}};
constexpr TCarteira CarteirasBanestes[] = {{"11", "00000001"}, {"11", "00000004"}, {"11", "00000010"}};
constexpr TCarteira CarteirasSicredi[] = {{"1", "4"}, {"1", "5"}};

const TCenario Cenarios[] = {
    {"Banco do Brasil, convênio 6, carteira 11", cobBancoDoBrasil, "1021", "5", "87408966", "0", "909481", "",
     CarteirasBB11, false, &RetornoBB},
    {"Banco do Brasil, convênio 6, carteira 31", cobBancoDoBrasil, "1021", "5", "87408966", "0", "909481", "",
     CarteirasBB31, false, &RetornoBB},
    {"Banco do Brasil, convênio 6, carteira 51", cobBancoDoBrasil, "1021", "5", "87408966", "0", "909481", "",
     CarteirasBB51, false, &RetornoBB},
    {"Banco do Brasil, convênio 6, carteira 16", cobBancoDoBrasil, "1021", "5", "87408966", "0", "909481", "",
     CarteirasBB16, false, &RetornoBB},
    {"Banco do Brasil, convênio 6, carteira 16, nosso número livre", cobBancoDoBrasil, "1021", "5", "87408966", "0",
     "909481", "", CarteirasBB16Livre, false, &RetornoBB, true},
    {"Banco do Brasil, convênio 6, carteira 18", cobBancoDoBrasil, "1021", "5", "87408966", "0", "909481", "",
     CarteirasBB18, false, &RetornoBB, true},
    {"Banco do Brasil, convênio 4", cobBancoDoBrasil, "1021", "5", "87408966", "0", "1234", "", CarteirasBB4, false, &RetornoBB},
    {"Banco do Brasil, convênio 7", cobBancoDoBrasil, "1021", "5", "87408966", "0", "1234567", "", CarteirasBB7, false, &RetornoBB},
    {"Itaú", cobItau, "0057", "0", "12345", "7", "", "54321", CarteirasItau},
    {"Itaú, títulos registrados", cobItau, "0057", "0", "12345", "7", "", "54321", CarteirasItau400, false,
     &RetornoItau},
    {"Banestes", cobBanestes, "123", "", "00012345678", "7", "", "", CarteirasBanestes, false, &RetornoBanestes},
    {"Sicredi", cobSicred, "0100", "02", "12345", "6", "", "12345", CarteirasSicredi, true, &RetornoSicredi},
};

}  // namespace retornocarteiras

TEST_F(TKitCnabRetornoCarteirasTest, Return240OfEveryWalletKeepsTheTitles) {
    for (const TCenario& c : Cenarios) {
        SCOPED_TRACE(c.Caso);
        const std::vector<TEsperado> esperados = Titulos(c);
        Boleto.LayoutRemessa = c240;
        const QStringList remessa = LinhasCnab(RemessaCnab(Boleto, 1));
        const QStringList retorno = Retorno240(remessa, esperados, QString::fromLatin1(c.CodigoCedente));
        try {
            LerRetornoCnab(Boleto, retorno);
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
            continue;
        }
        Conferir(esperados);
        // FEBRABAN 240, segment U: the amount the payer paid at 78 to 92.
        for (qsizetype i = 0; i < qsizetype(esperados.size()); ++i)
            EXPECT_EQ(Boleto.ListadeBoletos()[i].ValorPago, esperados[size_t(i)].Valor) << "título " << i + 1;
    }
}

TEST_F(TKitCnabRetornoCarteirasTest, Return400OfEveryWalletKeepsTheTitles) {
    for (const TCenario& c : Cenarios) {
        SCOPED_TRACE(c.Caso);
        if (!c.Retorno400) continue;
        std::vector<TEsperado> esperados = Titulos(c);
        Boleto.LayoutRemessa = c400;
        if (c.Recusa400) {
            TMemoryStream arquivo;
            EXPECT_THROW(Boleto.GerarRemessaStream(1, arquivo), EKitBoleto);
            EXPECT_EQ(arquivo.Size(), 0);
            continue;
        }
        const QStringList remessa = LinhasCnab(RemessaCnab(Boleto, 1));
        const TRetorno400& banco = *c.Retorno400;
        const QStringList retorno = Retorno400(remessa, esperados, banco, Boleto.Cedente());
        try {
            LerRetornoCnab(Boleto, retorno);
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
            continue;
        }
        if (banco.DocumentoNoSeuNumero)
            for (TEsperado& e : esperados) e.SeuNumero = e.NumeroDocumento;
        Conferir(esperados, banco.CreditoNaOcorrencia);
    }
}
