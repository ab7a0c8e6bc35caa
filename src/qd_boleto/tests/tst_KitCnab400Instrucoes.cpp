// CNAB 400: the remittance tells the bank what the slip tells the payer.
// Every bank with a CNAB 400 layout writes titles carrying interest (money a
// day or a month), a fine (a rate or money), a dated discount and protest ten
// days after the due date. Where the layout cannot carry a figure the slip
// prints, the title is refused, naming it, and no file is written. For the
// banks below the records written are read back at the positions of the
// bank's manual, and each figure found must be the one the slip's
// instruction line prints for the same title
// (TKitBoleto::AdicionarMensagensPadroes):
// - Banco do Brasil, "Leiaute CNAB 400 - CBR641" (Abril 2012), and Ailos, on
//   the same layout: detail 7, juros a dia 161-173, desconto 174-179 and
//   180-192, instrução 06 (protestar) at 157-158 or 159-160 with its days at
//   392-393; record 5 (service 99): multa code at 4 (1 valor, 2 percentual),
//   date 5-10, amount 11-22.
// - Bradesco, "Cobrança Bradesco CNAB 400" (4008.524.0121, v08): multa 066
//   (2: percentual) and 067-070, 1ª instrução 06 with the days in the 2ª
//   (157-160), mora a dia 161-173, desconto 174-179 and 180-192.
// - Itaú, "Cobrança CNAB 400": juros de 1 dia 161-173, desconto 174-179 and
//   180-192, prazo 392-393; record 2: multa code at 2 (1 valor, 2 percentual),
//   date 3-10 (DDMMAAAA), amount 11-23.
// - CAIXA, "Leiaute CNAB 400 - SIGCB": 1ª instrução 01 (protestar) with the
//   days at 392-393, juros 161-173, desconto 174-179 and 180-192, data da
//   multa 352-357, valor da multa 358-367.
// - Santander, "CNAB 400 posições" v2.0: multa 078 (4) and 079-082, data da
//   multa 102-107, instrução 06 at 157-160 with the days at 392-393, mora
//   161-173, desconto 174-179 and 180-192.
// - Sicredi, "Manual CNAB 400": instrução de protesto 06 at 157-158 with the
//   days at 159-160, juros 161-173, desconto 174-179 and 180-192 (the fine
//   is not read back: its position was not at hand).
// The other layouts, whose manuals' detail tables were not at hand, are held
// to the outcome alone: carried, or refused.
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBanco.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace KitCnab400Instrucoes_teste {

// What a bank's records say of the four instructions, as read back.
struct TLido {
    std::optional<qint64> JurosDia;        // centavos a day
    std::optional<qint64> MultaCentesimos; // a rate, in hundredths of a per cent
    std::optional<qint64> MultaCentavos;   // money
    std::optional<QString> MultaData;      // dd/mm/yyyy
    std::optional<qint64> DescontoCentavos;
    std::optional<QString> DescontoData;   // dd/mm/yyyy
    std::optional<int> DiasProtesto;
};

qint64 Numero(const QString& Linha, int Posicao, int Tamanho) {
    bool ok = false;
    const qint64 n = Linha.mid(Posicao - 1, Tamanho).toLongLong(&ok);
    EXPECT_TRUE(ok) << "posição " << Posicao << ": \"" << Linha.mid(Posicao - 1, Tamanho).toStdString() << '"';
    return n;
}

QString Campo(const QString& Linha, int Posicao, int Tamanho) { return Linha.mid(Posicao - 1, Tamanho); }

// "ddmmyy" or "ddmmyyyy" as the slip writes a date.
QString DataLida(const QString& Linha, int Posicao, int Tamanho) {
    const QString d = Campo(Linha, Posicao, Tamanho);
    return d.left(2) + u'/' + d.mid(2, 2) + u'/' + (Tamanho == 6 ? QStringLiteral("20") + d.mid(4, 2) : d.mid(4, 4));
}

// The record of the given type: the detail or one of its extra records.
QString Registro(const QStringList& Registros, const QString& Inicio) {
    for (const QString& r : Registros)
        if (r.startsWith(Inicio)) return r;
    ADD_FAILURE() << "nenhum registro começa com " << Inicio.toStdString();
    return QString(400, u' ');
}

void DescontoPadrao(const QString& d, TLido& l) {
    l.DescontoData = DataLida(d, 174, 6);
    l.DescontoCentavos = Numero(d, 180, 13);
}

TLido LerBrasil(const QStringList& r) {
    TLido l;
    const QString d = Registro(r, QStringLiteral("7"));
    l.JurosDia = Numero(d, 161, 13);
    DescontoPadrao(d, l);
    if (Campo(d, 157, 2) == u"06" || Campo(d, 159, 2) == u"06") l.DiasProtesto = int(Numero(d, 392, 2));
    const QString m = Registro(r, QStringLiteral("599"));
    (Campo(m, 4, 1) == u"1" ? l.MultaCentavos : l.MultaCentesimos) = Numero(m, 11, 12);
    l.MultaData = DataLida(m, 5, 6);
    return l;
}

TLido LerBradesco(const QStringList& r) {
    TLido l;
    const QString d = Registro(r, QStringLiteral("1"));
    if (Campo(d, 66, 1) == u"2") l.MultaCentesimos = Numero(d, 67, 4);
    if (Campo(d, 157, 2) == u"06") l.DiasProtesto = int(Numero(d, 159, 2));
    l.JurosDia = Numero(d, 161, 13);
    DescontoPadrao(d, l);
    return l;
}

TLido LerItau(const QStringList& r) {
    TLido l;
    const QString d = Registro(r, QStringLiteral("1"));
    l.JurosDia = Numero(d, 161, 13);
    DescontoPadrao(d, l);
    if (const qint64 prazo = Numero(d, 392, 2); prazo > 0) l.DiasProtesto = int(prazo);
    const QString m = Registro(r, QStringLiteral("2"));
    (Campo(m, 2, 1) == u"1" ? l.MultaCentavos : l.MultaCentesimos) = Numero(m, 11, 13);
    l.MultaData = DataLida(m, 3, 8);
    return l;
}

TLido LerCaixa(const QStringList& r) {
    TLido l;
    const QString d = Registro(r, QStringLiteral("1"));
    if (Campo(d, 157, 2) == u"01") l.DiasProtesto = int(Numero(d, 392, 2));
    l.JurosDia = Numero(d, 161, 13);
    DescontoPadrao(d, l);
    if (Campo(d, 352, 6) != u"000000") {
        l.MultaData = DataLida(d, 352, 6);
        l.MultaCentavos = Numero(d, 358, 10);
    }
    return l;
}

TLido LerSantander(const QStringList& r) {
    TLido l;
    const QString d = Registro(r, QStringLiteral("1"));
    if (Campo(d, 78, 1) == u"4") {
        l.MultaCentesimos = Numero(d, 79, 4);
        l.MultaData = DataLida(d, 102, 6);
    }
    if (Campo(d, 157, 2) == u"06" || Campo(d, 159, 2) == u"06") l.DiasProtesto = int(Numero(d, 392, 2));
    l.JurosDia = Numero(d, 161, 13);
    DescontoPadrao(d, l);
    return l;
}

TLido LerSicredi(const QStringList& r) {
    TLido l;
    const QString d = Registro(r, QStringLiteral("1"));
    if (Campo(d, 157, 2) == u"06") l.DiasProtesto = int(Numero(d, 159, 2));
    l.JurosDia = Numero(d, 161, 13);
    DescontoPadrao(d, l);
    return l;
}

struct TBanco400 {
    TKitTipoCobranca Tipo;
    const char* Nome;
    std::function<void(TKitCedente&)> Cedente;
    const char* Carteira;   // "" where the bank takes none
    const char* NossoNumero;
    std::function<TLido(const QStringList&)> Ler;   // empty where no manual was at hand
    bool LeMulta;   // whether Ler reads the fine back
    const char* Esperado;   // per case, in the order of Casos: 'c' carried, 'r' refused
};

const TBanco400 Bancos400[] = {
    {cobBancoDoBrasil, "Banco do Brasil",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("1234"));
         c.AgenciaDigito = QStringLiteral("5");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
         c.Convenio = QStringLiteral("1234567");
         c.Modalidade = QStringLiteral("19");
     },
     "17", "123", LerBrasil, true, "cccr"},
    {cobBancoCECRED, "Ailos",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0101"));
         c.AgenciaDigito = QStringLiteral("0");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
         c.Convenio = QStringLiteral("12345");
     },
     "01", "1", LerBrasil, true, "ccrr"},
    {cobBradesco, "Bradesco",
     [](TKitCedente& c) {
         c.CodigoCedente = QStringLiteral("4567890");
         c.SetAgencia(QStringLiteral("1234"));
         c.AgenciaDigito = QStringLiteral("7");
         c.SetConta(QStringLiteral("54321"));
         c.ContaDigito = QStringLiteral("0");
     },
     "09", "12345", LerBradesco, true, "ccrr"},
    {cobItau, "Itaú",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0057"));
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "109", "1", LerItau, true, "cccr"},
    {cobCaixaEconomica, "Caixa",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("1234"));
         c.CodigoCedente = QStringLiteral("123456");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "RG", "4567", LerCaixa, true, "cccr"},
    {cobSantander, "Santander",
     [](TKitCedente& c) {
         c.CodigoTransmissao = QStringLiteral("34560123456701300012");
         c.CodigoCedente = QStringLiteral("1234567");
         c.SetAgencia(QStringLiteral("3456"));
         c.AgenciaDigito = QStringLiteral("7");
         c.SetConta(QStringLiteral("13000123"));
         c.ContaDigito = QStringLiteral("4");
     },
     "101", "123", LerSantander, true, "ccrr"},
    {cobSicred, "Sicredi",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0710"));
         c.AgenciaDigito = QStringLiteral("02");
         c.CodigoCedente = QStringLiteral("12345");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "1", "123", LerSicredi, false, "ccrr"},
    // No protest in the layout.
    {cobBancoMercantil, "Mercantil",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0123"));
         c.AgenciaDigito = QStringLiteral("5");
         c.CodigoCedente = QStringLiteral("12345");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "01", "12", nullptr, false, "rrrr"},
    {cobHSBC, "HSBC",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0123"));
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("4");
         c.Convenio = QStringLiteral("4567");
         c.CodigoCedente = QStringLiteral("1234567");
     },
     "CSB", "1", nullptr, false, "ccrr"},
    {cobBancoSafra, "Safra",
     [](TKitCedente& c) {
         c.CodigoCedente = QStringLiteral("01234012345678");
         c.SetAgencia(QStringLiteral("1234"));
         c.AgenciaDigito = QStringLiteral("0");
         c.SetConta(QStringLiteral("1234567"));
         c.ContaDigito = QStringLiteral("8");
     },
     "1", "123", nullptr, false, "ccrr"},
    {cobBanrisul, "Banrisul",
     [](TKitCedente& c) {
         c.CodigoCedente = QStringLiteral("123456789");
         c.Convenio = QStringLiteral("123456789");
         c.SetAgencia(QStringLiteral("0123"));
         c.SetConta(QStringLiteral("123456789"));
         c.ContaDigito = QStringLiteral("0");
     },
     "1", "123", nullptr, false, "ccrr"},
    // Interest goes as a monthly rate only.
    {cobBancoob, "Sicoob",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("4327"));
         c.AgenciaDigito = QStringLiteral("1");
         c.CodigoCedente = QStringLiteral("12345");
         c.SetConta(QStringLiteral("98765"));
         c.ContaDigito = QStringLiteral("4");
         c.Modalidade = QStringLiteral("01");
         c.Convenio = QStringLiteral("12345");
     },
     "1", "123", nullptr, false, "rrrr"},
    // Interest of money a month goes as a rate only.
    {cobBanestes, "Banestes",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("123"));
         c.SetConta(QStringLiteral("12345678901"));
         c.ContaDigito = QStringLiteral("7");
     },
     "11", "345", nullptr, false, "crrr"},
    {cobBRB, "BRB",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("058"));
         c.AgenciaDigito = QStringLiteral("0");
         c.SetConta(QStringLiteral("600351"));
         c.ContaDigito = QStringLiteral("1");
         c.Modalidade = QStringLiteral("2");
     },
     "", "123", nullptr, false, "ccrr"},
    {cobBicBanco, "Bic",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0123"));
         c.AgenciaDigito = QStringLiteral("5");
         c.SetConta(QStringLiteral("1234567"));
         c.ContaDigito = QStringLiteral("8");
         c.Modalidade = QStringLiteral("123");
         c.CodigoCedente = QStringLiteral("456");
         c.CodigoTransmissao = QStringLiteral("1234567890");
     },
     "09", "123", nullptr, false, "ccrr"},
    {cobBancoDoNordeste, "Nordeste",
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0123"));
         c.AgenciaDigito = QStringLiteral("0");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("4");
     },
     "02", "123", nullptr, false, "ccrr"},
};

// The titles: each due 15/01/2027, R$ 10,00 off until 10/01/2027, protested
// ten days after the due date, interest and fine from 16/01/2027.
struct TCaso {
    const char* Nome;
    Currency Valor;
    TKitCodigoJuros Juros;
    Currency ValorJuros;
    double Multa;
    bool MultaFixa;
};

const TCaso Casos[] = {
    {"R$ 0,10 a dia, multa de 2 %", Currency(250), cjValorDia, Currency(0.1), 2, false},
    // R$ 5,00 is 2 % of R$ 250,00 exactly; R$ 3,00 a month is 30 days of R$ 0,10.
    {"R$ 3,00 ao mês, multa de R$ 5,00", Currency(250), cjValorMensal, Currency(3), 5, true},
    // No rate at two places gives R$ 5,00 of R$ 294,00 (1,70 % is R$ 4,998).
    {"R$ 0,10 a dia, multa de R$ 5,00 sobre R$ 294,00", Currency(294), cjValorDia, Currency(0.1), 5, true},
    // Thirty days of whole centavos never make R$ 1,00 (R$ 0,03 a day is R$ 0,90).
    {"R$ 1,00 ao mês, multa de 2 %", Currency(250), cjValorMensal, Currency(1), 2, false},
};

QString Reais(qint64 Centavos) {
    return QStringLiteral("R$ %1,%2").arg(Centavos / 100).arg(Centavos % 100, 2, 10, QChar(u'0'));
}

QString Percentual(qint64 Centesimos) {
    return QStringLiteral("%1,%2%").arg(Centesimos / 100).arg(Centesimos % 100, 2, 10, QChar(u'0'));
}

// The slip's line that begins with Inicio, or nothing.
QString LinhaDoBoleto(const QStringList& Boleto, const QString& Inicio) {
    for (const QString& l : Boleto)
        if (l.startsWith(Inicio)) return l;
    return QString();
}

void ConferirComOBoleto(const TLido& Lido, const QStringList& Boleto, const TCaso& Caso, bool LeMulta) {
    const qint64 documento = Caso.Valor.Units() / 100;
    SCOPED_TRACE(Boleto.join(u'|').toStdString());

    ASSERT_TRUE(Lido.JurosDia.has_value());
    const QString juros = LinhaDoBoleto(Boleto, QStringLiteral("Cobrar juros de "));
    if (Caso.Juros == cjValorMensal)
        EXPECT_TRUE(juros.startsWith(QStringLiteral("Cobrar juros de ") + Reais(*Lido.JurosDia * 30) + QStringLiteral(" por mês")))
            << "juros por dia no arquivo: " << *Lido.JurosDia;
    else
        EXPECT_TRUE(juros.startsWith(QStringLiteral("Cobrar juros de ") + Reais(*Lido.JurosDia) + QStringLiteral(" por dia")))
            << "juros por dia no arquivo: " << *Lido.JurosDia;

    ASSERT_TRUE(Lido.DescontoCentavos && Lido.DescontoData);
    EXPECT_EQ(LinhaDoBoleto(Boleto, QStringLiteral("Conceder desconto")),
              QStringLiteral("Conceder desconto de ") + Reais(*Lido.DescontoCentavos) + QStringLiteral(" para pagamento até ")
                  + *Lido.DescontoData);

    ASSERT_TRUE(Lido.DiasProtesto.has_value()) << "o arquivo não pede protesto";
    EXPECT_EQ(LinhaDoBoleto(Boleto, QStringLiteral("Protestar")),
              QStringLiteral("Protestar em %1 dias corridos após o vencimento").arg(*Lido.DiasProtesto));

    if (!LeMulta) return;
    const QString multa = LinhaDoBoleto(Boleto, QStringLiteral("Cobrar multa de "));
    ASSERT_TRUE(Lido.MultaCentavos || Lido.MultaCentesimos) << "o arquivo não cobra multa";
    // The money the bank will charge, worked out from the file alone.
    qint64 centavos = Lido.MultaCentavos.value_or(0);
    if (Lido.MultaCentesimos) {
        EXPECT_EQ(documento * *Lido.MultaCentesimos % 10000, 0) << "a taxa do arquivo não dá centavos exatos";
        centavos = documento * *Lido.MultaCentesimos / 10000;
    }
    if (Caso.MultaFixa) {
        EXPECT_TRUE(multa.startsWith(QStringLiteral("Cobrar multa de ") + Reais(centavos))) << "multa do arquivo " << centavos;
    } else {
        const qint64 centesimos = Lido.MultaCentesimos ? *Lido.MultaCentesimos : centavos * 10000 / documento;
        EXPECT_TRUE(multa.startsWith(QStringLiteral("Cobrar multa de ") + Percentual(centesimos))) << "multa do arquivo "
                                                                                                    << centesimos;
    }
    if (Lido.MultaData) EXPECT_TRUE(multa.contains(QStringLiteral("a partir de ") + *Lido.MultaData)) << multa.toStdString();
}

class TKitCnab400InstrucoesTest : public testing::Test {
protected:
    TKitCnab400InstrucoesTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        RegistrarLayoutsBoleto();
    }

    static TKitTitulo& Titulo(TKitBoleto& Boleto, const TBanco400& Banco, const TCaso& Caso) {
        Boleto.Banco().SetTipoCobranca(Banco.Tipo);
        Boleto.LayoutRemessa = c400;
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        Banco.Cedente(c);
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        if (*Banco.Carteira) t.SetCarteira(QString::fromLatin1(Banco.Carteira));
        t.SetNossoNumero(QString::fromLatin1(Banco.NossoNumero));
        t.NumeroDocumento = QStringLiteral("NF-1001");
        t.SeuNumero = QStringLiteral("SEU-1");
        t.DataDocumento = EncodeDate(2026, 12, 13);
        t.SetVencimento(EncodeDate(2027, 1, 15));
        t.SetValorDocumento(Caso.Valor);
        PreencherSacadoTeste(t.Sacado);
        t.CodigoMoraJuros = Caso.Juros;
        t.ValorMoraJuros = Caso.ValorJuros;
        t.DataMoraJuros = EncodeDate(2027, 1, 16);
        t.PercentualMulta = Caso.Multa;
        t.MultaValorFixo = Caso.MultaFixa;
        t.DataMulta = EncodeDate(2027, 1, 16);
        t.TipoDesconto = 1;
        t.ValorDesconto = Currency(10);
        t.DataDesconto = EncodeDate(2027, 1, 10);
        t.SetDiasDeProtesto(10);
        return t;
    }
};

TEST_F(TKitCnab400InstrucoesTest, TheRemittanceSaysWhatTheSlipSays) {
    for (const TBanco400& banco : Bancos400) {
        for (size_t i = 0; i < std::size(Casos); ++i) {
            const TCaso& caso = Casos[i];
            SCOPED_TRACE(std::string(banco.Nome) + ": " + caso.Nome);
            TKitBoleto boleto;
            TKitTitulo& t = Titulo(boleto, banco, caso);
            QStringList instrucoes;
            boleto.AdicionarMensagensPadroes(t, instrucoes);
            QStringList linhas;
            try {
                linhas = LinhasCnab(RemessaCnab(boleto, 7));
            } catch (const EKitBoleto& e) {
                EXPECT_EQ(banco.Esperado[i], 'r') << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(u"NF-1001")) << e.Message().toStdString();
                continue;
            }
            if (banco.Esperado[i] != 'c') {
                ADD_FAILURE() << "o arquivo foi gravado";
                continue;
            }
            EXPECT_GE(linhas.size(), 3);
            if (banco.Ler && linhas.size() >= 3)
                ConferirComOBoleto(banco.Ler(linhas.mid(1, linhas.size() - 2)), instrucoes, caso, banco.LeMulta);
        }
    }
}

}  // namespace KitCnab400Instrucoes_teste
