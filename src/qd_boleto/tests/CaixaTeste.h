// The fixture of both Caixa CNAB test files: the assignor, a plain title, a
// file of three titles, and the layout registered.
#pragma once

#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoCaixa.h>
#include <KitBoleto.h>

#include <SysUtils.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

#include <span>

class TKitBancoCaixaCnabTeste : public testing::Test {
protected:
    // EmailSacado: the payer's e-mail in every title (none when empty).
    TKitBancoCaixaCnabTeste(TKitLayoutRemessa Layout, const char* EmailSacado) : FEmailSacado(EmailSacado) {
        Boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
        Boleto.LayoutRemessa = Layout;
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
        c.SetAgencia(QStringLiteral("1234"));
        c.CodigoCedente = QStringLiteral("123456");
        c.SetConta(QStringLiteral("12345"));  // the component asks for an account
        c.ContaDigito = QStringLiteral("6");
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    }

    TKitCaixaEconomica& Caixa() { return dynamic_cast<TKitCaixaEconomica&>(Boleto.Banco().BancoClass()); }

    // Due 02/03/2026, 150.75, issued by the assignor, a natural person as
    // payer; without an own number when NossoNumero is null.
    TKitTitulo& Titulo(const char* Carteira = "SR", const char* NossoNumero = "123") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        if (NossoNumero) t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SeuNumero = QStringLiteral("SEU1");
        t.NumeroDocumento = QStringLiteral("DOC1");
        t.SetVencimento(EncodeDate(2026, 3, 2));
        t.DataDocumento = EncodeDate(2026, 2, 10);
        t.SetValorDocumento(Currency(150.75));
        PreencherSacadoTeste(t.Sacado);
        t.Sacado.Email = QString::fromLatin1(FEmailSacado);
        return t;
    }

    // The files' titles: wallet RG by the assignor, SR issued by the bank with
    // a message, and a third of 0.01 in CarteiraTerceiro, which is returned.
    TKitTitulo& TresTitulos(const char* CarteiraTerceiro) {
        Titulo("RG", "4567");
        TKitTitulo& segundo = Titulo("SR", "89");
        segundo.NumeroDocumento = QStringLiteral("DOC2");
        segundo.SeuNumero = QStringLiteral("SEU2");
        segundo.SetVencimento(EncodeDate(2026, 12, 31));
        segundo.SetValorDocumento(Currency(1234.56));
        segundo.Mensagem = QStringList{QStringLiteral("Pagável em qualquer lotérica")};
        Boleto.Cedente().ResponEmissao = tbBancoEmite;
        TKitTitulo& terceiro = Titulo(CarteiraTerceiro, "123456789012345");
        terceiro.NumeroDocumento = QStringLiteral("DOC3");
        terceiro.SetVencimento(EncodeDate(2027, 1, 15));
        terceiro.SetValorDocumento(Currency(0.01));
        return terceiro;
    }

    QStringList Remessa() { return LinhasCnab(RemessaCnab(Boleto, 7)); }

    void LerRetorno(const QStringList& Linhas) { LerRetornoCnab(Boleto, Linhas); }

    // A copy of Linhas with Texto written into line Linha (from 0) at Posicao.
    static QStringList Alterado(QStringList Linhas, int Linha, int Posicao, const char* Texto) {
        EscreverCnab(Linhas[Linha], Posicao, QString::fromLatin1(Texto));
        return Linhas;
    }

    struct TRetornoRecusado {
        const char* Caso;
        QStringList Linhas;
        QString Mensagem;
    };
    // Each damaged file of the three-title fixture is refused with its
    // message, and the titles and file number stay as they were.
    void ConferirRecusas(std::span<const TRetornoRecusado> Casos) {
        for (const TRetornoRecusado& c : Casos) {
            SCOPED_TRACE(c.Caso);
            EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { LerRetorno(c.Linhas); }, c.Mensagem));
            ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
            EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, u"SEU1");
            EXPECT_EQ(Boleto.NumeroArquivo, 0);
        }
    }

    TRegistroLayoutTeste<&RegistrarKitBancoCaixa> Registro;
    TKitBoleto Boleto;

private:
    const char* FEmailSacado;
};
