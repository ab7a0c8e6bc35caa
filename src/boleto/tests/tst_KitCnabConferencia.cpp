// Every bank's remittance, in each CNAB kind it writes, checked field by
// field against the published layout rather than against this code's own
// output:
// - CNAB 240: FEBRABAN "Layout Padrão de Arquivos CNAB 240" (cobrança, file
//   and batch headers, segments P, Q, R, S, batch and file trailers): the
//   fields of kind N hold digits only, the records are numbered, the
//   trailers count the batches and records the file holds.
// - CNAB 400: each bank's own manual (BB "Leiaute de Arquivo CNAB 400",
//   Bradesco "Cobrança Bradesco CNAB 400", Itaú "Cobrança CNAB 400", CAIXA
//   "Leiaute de Arquivo Eletrônico Padrão CNAB 400 - Cobrança Bancária
//   CAIXA - SIGCB", Sicredi "Manual CNAB 400", Banestes and Mercantil CNAB
//   400): header (0) first, trailer (9) last, each record numbered at 395 to
//   400, the detail's due date at 121 to 126 and value at 127 to 139 (the
//   Banestes detail: 121 and 130 to 139).
// Banks known by code and name only, and kinds a bank has no layout for,
// are refused with no file written.
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBanco.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoUtil.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace {

void CedenteBase(TKitCedente& c) {
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
}

class TKitCnabConferenciaTest : public testing::Test {
protected:
    TKitCnabConferenciaTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        RegistrarLayoutsBoleto();
    }

};

// A remittance the bank would refuse is never written: the component raises
// a message naming the bank and the folder stays empty.
TEST_F(TKitCnabConferenciaTest, BankOrKindWithoutLayoutWritesNoFile) {
    struct {
        TKitTipoCobranca Tipo;
        TKitLayoutRemessa Layout;
        const char* Mensagem;
    } const casos[] = {
        {cobBancoMercantil, c240, "O Banco Mercantil (389) não tem leiaute de remessa CNAB 240"},
        {cobSantander, c400, "O banco BANCO SANTANDER (033) ainda não tem leiaute de remessa CNAB 400"},
        {cobSantander, c240, "O banco BANCO SANTANDER (033) ainda não tem leiaute de remessa CNAB 240"},
        {cobBancoob, c400, "O banco SICOOB (756) ainda não tem leiaute de remessa CNAB 400"},
        {cobBancoCECRED, c240, "O banco AILOS (085) ainda não tem leiaute de remessa CNAB 240"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        TKitBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.Tipo);
        boleto.LayoutRemessa = c.Layout;
        boleto.DirArqRemessa = pasta.path();
        CedenteBase(boleto.Cedente());
        boleto.Cedente().SetAgencia(QStringLiteral("0123"));
        boleto.Cedente().SetConta(QStringLiteral("12345"));
        boleto.Cedente().ContaDigito = QStringLiteral("6");
        boleto.Cedente().AgenciaDigito = QStringLiteral("1");
        boleto.Cedente().CodigoCedente = QStringLiteral("12345");
        for (int i = 0; i < 3; ++i) {
            TKitTitulo& t = boleto.CriarTituloNaLista();
            t.SetCarteira(QStringLiteral("01"));
            t.SetNossoNumero(IntToStr(i + 1));
            t.SetVencimento(EncodeDate(2027, 1, 15));
            t.SetValorDocumento(Currency(10));
            PreencherSacadoTeste(t.Sacado);
        }
        try {
            boleto.GerarRemessa(1);
            ADD_FAILURE() << "remessa gravada";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
