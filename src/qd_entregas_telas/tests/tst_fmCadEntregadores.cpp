// The delivery-person registry: a firm's data loaded from the federal
// register by its CNPJ, every failure of the look-up a Portuguese message
// that leaves the form as typed, and the checks of a save.
#include "BancoTelasEntregas.h"

#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"

#include <KitConsultaCNPJ.h>
#include <QdServidorHttp.h>
#include <dmEntregadores.h>
#include <fmCadEntregadores.h>
#include <StdCtrls.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>

namespace {

class TfrmCadEntregadoresTest : public TBancoTelasEntregas {
protected:
    TfrmCadEntregadoresTest() {
        NovaRegiao(QStringLiteral("SP"), 35);
        NovaCidade(1, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), 35);
        Servidor.Rota("GET", "/api/cnpj/v1/11222333000181",
                      QdTeste::TRespostaHttp::Json(200, R"({"cnpj": "11222333000181",
            "razao_social": "TRANSPORTES AÇÚCAR LTDA", "nome_fantasia": "Entrega Rápida",
            "descricao_situacao_cadastral": "ATIVA", "descricao_tipo_logradouro": "RUA", "logradouro": "BARAO DE JAGUARA",
            "numero": "1250", "bairro": "CENTRO", "cep": "13015001", "uf": "SP", "municipio": "CAMPINAS"})"));
        Servidor.Rota("GET", "/api/cnpj/v1/11444777000161", QdTeste::TRespostaHttp::Json(429, R"({"message":"limite"})"));
        Servidor.Rota("GET", "/api/cnpj/v1/34028316000103", QdTeste::TRespostaHttp::Json(200, "{\"cnpj\": "));
        SetFabricaConsultaCNPJ([this] {
            auto consulta = std::make_shared<TKitConsultaCNPJ>();
            consulta->Endereco = Endereco;
            return consulta;
        });
    }
    ~TfrmCadEntregadoresTest() override { SetFabricaConsultaCNPJ({}); }
    // A new firm typed: the name and its CNPJ.
    TfrmCadEntregadores* NovaEmpresa(const QString& CNPJ) {
        auto* f = Abrir<TfrmCadEntregadores>();
        f->actDataSetInsert->Execute();
        TDataSet& d = f->Entregadores()->GetDataSet();
        d.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("J"));
        Digitar(f->edtDescricao, QStringLiteral("NOME DIGITADO"));
        Digitar(f->edtCNPJ, CNPJ);
        return f;
    }

    QdTeste::TServidorHttp Servidor;
    QString Endereco = Servidor.Endereco() + u'/';
};

TEST_F(TfrmCadEntregadoresTest, EmpresaCarregadaPeloCNPJEGravada) {
    auto* f = NovaEmpresa(QStringLiteral("11222333000181"));
    EXPECT_TRUE(f->edtCNPJ->isVisible());
    EXPECT_FALSE(f->edtCPF->isVisible());
    f->CarregarDadosSefaz();
    EXPECT_EQ(Mensagem(), QString());
    TDataSet& d = f->Entregadores()->GetDataSet();
    QStringList valores;
    for (const char* c : {"ACGC", "ANOME", "AAPELIDO", "AENDERECO", "NNUMERO", "ACIDADE", "ACOD_MUNICIPIO", "AUF"})
        valores << d.FieldByName(QLatin1String(c)).AsString();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("11222333000181|TRANSPORTES AÇÚCAR LTDA|ENTREGA RÁPIDA|RUA BARAO DE "
                                                 "JAGUARA|1250|CAMPINAS|3509502|SP"));
    d.FieldByName(QStringLiteral("AFONE")).SetAsString(QStringLiteral("1932334455"));
    FotografarWidget(*f, QStringLiteral("fmCadEntregadores"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select anome from entregadores where acgc = '11222333000181'")),
              QStringLiteral("TRANSPORTES AÇÚCAR LTDA"));
}

TEST_F(TfrmCadEntregadoresTest, FalhaDaConsultaNaoMexeNoQueFoiDigitado) {
    const struct {
        const char* CNPJ;
        const char* Inicio;  // of the message shown (UTF-8)
    } casos[] = {{"11444777000161", "O serviço de consulta de CNPJ respondeu com erro (HTTP 429)."},
                 {"34028316000103", "Resposta inválida do serviço de consulta de CNPJ: linha 1:"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CNPJ);
        auto* f = NovaEmpresa(QLatin1String(c.CNPJ));
        f->CarregarDadosSefaz();
        const QString msg = Mensagem();
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.Inicio))) << msg.toStdString();
        EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("NOME DIGITADO"));
        EXPECT_EQ(f->Entregadores()->GetDataSet().FieldByName(QStringLiteral("ACGC")).AsString(), QLatin1String(c.CNPJ));
    }
    Endereco = QdTeste::TServidorHttp::EnderecoRecusado() + u'/';
    auto* f = NovaEmpresa(QStringLiteral("11222333000181"));
    f->CarregarDadosSefaz();
    EXPECT_FALSE(Mensagem().isEmpty());
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("NOME DIGITADO"));
}

TEST_F(TfrmCadEntregadoresTest, GravacaoRecusadaComMensagem) {
    auto* f = Abrir<TfrmCadEntregadores>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("AB"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Informe a nome do entregador corretamente."));
    Digitar(f->edtDescricao, QStringLiteral("ANTÔNIO"));
    Digitar(f->edtApelido, QStringLiteral("TONHO"));
    Digitar(f->edtCPF, QStringLiteral("12345678900"));
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("CPF inválido"));
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("ANTÔNIO"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from entregadores")), QStringLiteral("0"));
}

// A postal code chosen in its search fills the address from the table.
TEST_F(TfrmCadEntregadoresTest, CepEscolhidoNaPesquisaPreencheOEndereco) {
    Executar(QStringLiteral("insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (1, 'CENTRO', "
                            "'3509502')"));
    Executar(QStringLiteral("insert into ceps (acep, alogradouro, auf, bairro_id, aviso_desativado) values "
                            "('13015001', 'BARÃO DE JAGUARA', 'SP', 1, 'F')"));
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmCadEntregadores>();
    f->actDataSetInsert->Execute();
    PesquisaRoteirizada::Escolher(FModal, 0, QStringLiteral("13015001"), QStringLiteral("ACEP"),
                                  QStringLiteral("13015001"));
    f->spdFindCEP->click();
    TDataSet& d = f->Entregadores()->GetDataSet();
    QStringList valores;
    for (const char* c : {"ACEP", "AENDERECO", "ABAIRRO", "ACIDADE", "ACOD_MUNICIPIO", "AUF"})
        valores << d.FieldByName(QLatin1String(c)).AsString().trimmed();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("13015001|BARÃO DE JAGUARA|CENTRO|CAMPINAS|3509502|SP"));
}

// A postal code outside the state's range needs the warning's tick; closed
// without it the save is refused and the form keeps what was typed.
TEST_F(TfrmCadEntregadoresTest, CepForaDaUFPedeConfirmacao) {
    auto* f = Abrir<TfrmCadEntregadores>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("ANTÔNIO"));
    Digitar(f->edtApelido, QStringLiteral("TONHO"));
    Digitar(f->edtFone, QStringLiteral("1932334455"));
    Digitar(f->edtCEP, QStringLiteral("01310100"));  // São Paulo city, unknown to the table
    f->Entregadores()->GetDataSet().FieldByName(QStringLiteral("AUF")).SetAsString(QStringLiteral("RJ"));
    FModal.Esperar([](TForm&) { return int(mrCancel); });
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("CEP inválido ou incompativel com a UF informada. Digite-o corretamente."));
    EXPECT_EQ(f->edtCEP->Text(), QStringLiteral("01310100"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from entregadores")), QStringLiteral("0"));
}

// The state picker lists the states; the city picker the chosen state's
// cities, and a city chosen there brings its IBGE code.
TEST_F(TfrmCadEntregadoresTest, UFECidadeEscolhidasNasListas) {
    NovaRegiao(QStringLiteral("RJ"), 33);
    NovaCidade(2, QStringLiteral("VALINHOS"), QStringLiteral("3556206"), 35);
    NovaCidade(3, QStringLiteral("NITERÓI"), QStringLiteral("3303302"), 33);
    auto* f = Abrir<TfrmCadEntregadores>();
    f->actDataSetInsert->Execute();
    const auto itens = [](QComboBox* C) {
        QStringList r;
        for (int i = 0; i < C->count(); ++i) r << C->itemText(i);
        return r.join(u',');
    };
    EXPECT_EQ(itens(f->dlcbUF), QStringLiteral("RJ,SP"));
    EXPECT_EQ(f->dlcbUF->currentText(), QStringLiteral("SP"));  // the company's state
    EXPECT_EQ(itens(f->dlcbCidade), QStringLiteral("CAMPINAS,VALINHOS"));
    const auto escolher = [](QComboBox* C, const QString& Texto) {
        C->setFocus();
        const int i = C->findText(Texto);
        C->setCurrentIndex(i);
        emit C->activated(i);
        QTest::keyClick(C, Qt::Key_Tab);
    };
    escolher(f->dlcbUF, QStringLiteral("RJ"));
    EXPECT_EQ(itens(f->dlcbCidade), QStringLiteral("NITERÓI"));
    escolher(f->dlcbCidade, QStringLiteral("NITERÓI"));
    TDataSet& d = f->Entregadores()->GetDataSet();
    EXPECT_EQ(d.FieldByName(QStringLiteral("AUF")).AsString() + u'|' + d.FieldByName(QStringLiteral("ACIDADE")).AsString() +
                  u'|' + d.FieldByName(QStringLiteral("ACOD_MUNICIPIO")).AsString(),
              QStringLiteral("RJ|NITERÓI|3303302"));
}

// A wrong CPF or CNPJ keeps the focus in its field when left; blank passes.
TEST_F(TfrmCadEntregadoresTest, DocumentoErradoSeguraOFoco) {
    auto* f = Abrir<TfrmCadEntregadores>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtCPF, QStringLiteral("12345678900"));
    EXPECT_EQ(Mensagem(), QStringLiteral("CPF inválido"));
    EXPECT_TRUE(f->edtCPF->hasFocus());
    Digitar(f->edtCPF, QString());
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_FALSE(f->edtCPF->hasFocus());
    f->Entregadores()->GetDataSet().FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("J"));
    Digitar(f->edtCNPJ, QStringLiteral("11222333000182"));
    EXPECT_EQ(Mensagem(), QStringLiteral("CNPJ inválido"));
    EXPECT_TRUE(f->edtCNPJ->hasFocus());
}

}  // namespace
