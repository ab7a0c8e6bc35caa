// The fixture of both Itaú CNAB test files: the pinned clock, the assignor, a
// plain and a complete title, and the layout registered while a test runs.
#pragma once

#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBancoItau.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>

class TKitBancoItauCnabTeste : public testing::Test {
protected:
    TKitBancoItauCnabTeste(TKitLayoutRemessa Layout, const char* CepSacado) : FCepSacado(CepSacado) {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());  // 13/12/2026 10:30:00
        Boleto.Banco().SetTipoCobranca(cobItau);
        Boleto.LayoutRemessa = Layout;
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("0057"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
    }

    TKitBancoItau& Itau() { return dynamic_cast<TKitBancoItau&>(Boleto.Banco().BancoClass()); }

    // Due 15/01/2027, 150.75, a natural person as payer, nothing optional.
    TKitTitulo& Titulo(const char* Carteira = "109", const char* NossoNumero = "1") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SeuNumero = QStringLiteral("SEU-1");
        t.NumeroDocumento = QStringLiteral("NF-1001");
        t.SetVencimento(EncodeDate(2027, 1, 15));
        t.SetValorDocumento(Currency(150.75));
        t.DataDocumento = EncodeDate(2026, 12, 13);
        PreencherSacadoTeste(t.Sacado, QString::fromLatin1(FCepSacado));
        return t;
    }

    // Interest, discount, a fine and a second discount.
    TKitTitulo& TituloCompleto() {
        TKitTitulo& t = Titulo();
        t.ValorMoraJuros = Currency(0.05);
        t.DataMoraJuros = EncodeDate(2027, 1, 16);
        t.ValorDesconto = Currency(1.5);
        t.DataDesconto = EncodeDate(2027, 1, 10);
        t.PercentualMulta = 2;
        t.ValorDesconto2 = Currency(1);
        t.DataDesconto2 = EncodeDate(2027, 1, 5);
        return t;
    }

    void Ler(const QStringList& Linhas) { LerRetornoCnab(Boleto, Linhas); }

    struct TRetornoRecusado {
        int Linha;  // from 0
        int Posicao;
        const char* Texto;
        const char* Mensagem;
    };
    // Each case writes Texto into a copy of Bom; LerRetorno refuses it with
    // the message, and the one title and the file number stay.
    void ConferirRecusas(const QStringList& Bom, std::span<const TRetornoRecusado> Casos,
                         const std::function<void(const QStringList&)>& LerRetorno) {
        for (const TRetornoRecusado& c : Casos) {
            SCOPED_TRACE(c.Linha);
            QStringList linhas = Bom;
            linhas[c.Linha].replace(c.Posicao - 1, int(std::strlen(c.Texto)), QString::fromLatin1(c.Texto));
            EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { LerRetorno(linhas); }, QString::fromUtf8(c.Mensagem)));
            ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
            EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, u"SEU-1");
            EXPECT_EQ(Boleto.NumeroArquivo, 0);
        }
    }

    TRegistroLayoutTeste<&RegistrarKitBancoItau, cobItau> Registro;  // other tests take Itaú as unregistered
    TKitBoleto Boleto;

private:
    const char* FCepSacado;
};
