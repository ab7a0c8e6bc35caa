#include <dmClientesMD.h>

#include "../../qd_negocio/tests/BancoPessoas.h"

#include <dmConfig.h>
#include <uAppCore.h>
#include <uQD_Proc.h>

#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmClientesMD_impl {

// Campinas and São Paulo in SP, Sobral in CE; one postal code of Campinas;
// Brazil; payment forms of every kind; a logged-on user; no web look-up.
class TClientesMDTest : public TBancoPessoas {
protected:
    TClientesMDTest() {
        NovaRegiao(QStringLiteral("SP"), QStringLiteral("35"));
        NovaRegiao(QStringLiteral("CE"), QStringLiteral("23"));
        NovaCidade(1, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), 35);
        NovaCidade(2, QString::fromUtf8("SÃO PAULO"), QStringLiteral("3550308"), 35);
        NovaCidade(3, QStringLiteral("SOBRAL"), QStringLiteral("2312908"), 23);
        Executar(QStringLiteral("insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) "
                                "values (1, 'CENTRO', '3509502')"));
        Executar(QStringLiteral("insert into tipos_lograd (id, tipo) values (20, 'RUA')"));
        Executar(QString::fromUtf8("insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, aviso_desativado) "
                                   "values ('13015001', 20, 'BARÃO DE JAGUARA', 'SP', 1, 'F')"));
        Executar(QStringLiteral("insert into paises (codigo, nome) values ('1058', 'BRASIL')"));
        // code, description, flags, inactive
        for (const auto& [codigo, descricao, flags, inativo] :
             {std::tuple{"01", "DINHEIRO", 4, "F"}, std::tuple{"03", "CARTAO CREDITO", 16, "F"},
              std::tuple{"04", "CARTAO ANTIGO", 16, "T"}, std::tuple{"05", "VALE INTERNO", 6, "F"},
              std::tuple{"06", "BOLETO", 0, "F"}, std::tuple{"07", "PIX", 4, "F"}})
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo) "
                                    "values (:i, :c, :d, :f, :l)"),
                     {{QStringLiteral("i"), QString::fromLatin1(codigo).toInt()},
                      {QStringLiteral("c"), QString::fromLatin1(codigo)},
                      {QStringLiteral("d"), QString::fromLatin1(descricao)},
                      {QStringLiteral("f"), flags},
                      {QStringLiteral("l"), QString::fromLatin1(inativo)}});
        NovoUsuario(5, QStringLiteral("ANA"));
        Logar(5);
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
        LiberarLocalConfig();
        MD = std::make_unique<TClientesMD>(nullptr, Sessao->Contexto());
        MD->OnPergunta = Tela;
    }
    ~TClientesMDTest() override {
        MD.reset();
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    static void Por(TDataSet& D, const char* Campo, const QVariant& Valor) {
        D.FieldByName(QLatin1String(Campo)).SetValue(Valor);
    }
    static QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString(); }
    // An address row of Campinas appended to the open customer and posted.
    void NovoEndereco(const QString& Descricao, const char* Principal = "F") {
        TClientDataSet& e = MD->Enderecos();
        e.Append();
        Por(e, "descricao", Descricao);
        Por(e, "principal", QString::fromLatin1(Principal));
        Por(e, "acep", QStringLiteral("13015001"));
        Por(e, "nnumero", 10);
        e.Post();
    }
    // The values of Campos in the current address row, "|"-joined.
    QString Endereco(std::initializer_list<const char*> Campos) {
        QStringList valores;
        for (const char* c : Campos) valores << Texto(MD->Enderecos(), c);
        return valores.join(u'|');
    }
    QString CodigosFormas() {
        QStringList codigos;
        TClientDataSet& f = MD->FormasPgto();
        for (f.First(); !f.Eof(); f.Next()) codigos << Texto(f, "pgto_id");
        return codigos.join(u',');
    }
    int Contar(const char* Tabela) {
        return Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(Tabela))).toInt();
    }

    QdTeste::TPastaTemporaria FPasta;
    std::unique_ptr<TClientesMD> MD;
};

}  // namespace tst_dmClientesMD_impl

using namespace tst_dmClientesMD_impl;

TEST_F(TClientesMDTest, NewCustomerWithThreeAddressesAndAnAttachmentIsWrittenInOneApply) {
    ASSERT_FALSE(MD->FindByKey(-1));
    MD->Insert();
    MD->SetNome(QStringLiteral("MARIA DA SILVA"));
    NovoEndereco(QStringLiteral("CASA"), "T");
    NovoEndereco(QStringLiteral("LOJA"));
    NovoEndereco(QStringLiteral("SITIO"));
    QByteArray bytes;
    for (int i = 0; i < 256; ++i) bytes.append(char(i));
    TClientDataSet& a = MD->Anexos();
    a.Append();
    Por(a, "descricao", QStringLiteral("RG FRENTE E VERSO"));
    a.FieldByName(QStringLiteral("conteudo")).SetAsBytes(bytes);
    Por(a, "nome_arquivo", QStringLiteral("rg.bin"));
    Por(a, "usuario_id", 5);
    Por(a, "data_hora", QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    a.Post();
    MD->Post();
    Sessao->Commit();

    const QString codigo = VarToStr(MD->GetCodigo());
    EXPECT_EQ(codigo, QStringLiteral("1"));
    EXPECT_EQ(Linhas(QStringLiteral("select id, cliente_id, descricao, aendereco, acidade, auf, cod_municipio, cod_pais "
                                    "from clientes_enderecos order by id")),
              QString::fromUtf8("1:1:CASA:RUA BARÃO DE JAGUARA:CAMPINAS:SP:3509502:1058;"
                                "2:1:LOJA:RUA BARÃO DE JAGUARA:CAMPINAS:SP:3509502:1058;"
                                "3:1:SITIO:RUA BARÃO DE JAGUARA:CAMPINAS:SP:3509502:1058"));
    const QList<fb::Row> anexo =
        Consultar(QStringLiteral("select id, cliente_id, conteudo, nome_arquivo from cliente_anexos"));
    ASSERT_EQ(anexo.size(), 1);
    EXPECT_EQ(VarToStr(anexo[0][0]), QStringLiteral("1"));
    EXPECT_EQ(VarToStr(anexo[0][1]), codigo);
    EXPECT_EQ(anexo[0][2].toByteArray(), bytes);
    // The keys reached the client: the rows can change again without a reload.
    TClientDataSet& e = MD->Enderecos();
    ASSERT_TRUE(e.Locate(QStringLiteral("descricao"), QStringLiteral("LOJA")));
    EXPECT_EQ(Texto(e, "id"), QStringLiteral("2"));
    e.Edit();
    Por(e, "nnumero", 77);
    e.Post();
    MD->Post();
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select id, nnumero from clientes_enderecos order by id")),
              QStringLiteral("1:10;2:77;3:10"));
}

TEST_F(TClientesMDTest, PaymentFormCodeTakesTwoDigitsAndNamesItsForm) {
    MD->FindByKey(-1);
    MD->Insert();
    struct Caso {
        const char* Digitado;
        const char* Codigo;
        const char* Descricao;
        const char* Inativo;
    };
    for (const Caso& c : {Caso{"7", "07", "PIX", "Não"}, Caso{" 4", "04", "CARTAO ANTIGO", "Sim"},
                          Caso{"09", "09", "", ""}, Caso{"", "", "", ""}}) {
        SCOPED_TRACE(c.Digitado);
        TClientDataSet& f = MD->FormasPgto();
        f.Append();
        f.FieldByName(QStringLiteral("pgto_id")).SetText(QString::fromLatin1(c.Digitado));
        EXPECT_EQ(Texto(f, "pgto_id"), QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Texto(f, "descricao"), QString::fromLatin1(c.Descricao));
        EXPECT_EQ(Texto(f, "linativo"), QString::fromUtf8(c.Inativo));
        f.Cancel();
    }
    TClientDataSet& f = MD->FormasPgto();
    f.Append();
    EXPECT_THROW(f.FieldByName(QStringLiteral("pgto_id")).SetText(QStringLiteral("A1")), uAppCore::EValidationError);
    f.Cancel();
}

TEST_F(TClientesMDTest, CashAndCardFormsAreAddedOnceAndOnlyActiveAndNotWithheld) {
    MD->FindByKey(-1);
    MD->Insert();
    MD->SetNome(QStringLiteral("JOSE"));
    TClientDataSet& f = MD->FormasPgto();
    f.Append();
    f.FieldByName(QStringLiteral("pgto_id")).SetText(QStringLiteral("3"));
    f.Post();
    MD->IncluirFormasPgtoAVista();
    MD->IncluirFormasPgtoAVista();
    EXPECT_EQ(CodigosFormas(), QStringLiteral("01,03,07"));
    MD->Post();
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select pgto_id, cliente_id from cliente_formas_pgto order by pgto_id")),
              QStringLiteral("01:1;03:1;07:1"));
}

TEST_F(TClientesMDTest, AddressFieldsKeepPostalCodeStateCityAndIbgeCodeTogether) {
    MD->FindByKey(-1);
    MD->Insert();
    TClientDataSet& e = MD->Enderecos();
    const std::initializer_list<const char*> campos{"aendereco", "abairro", "auf",
                                                    "acidade",   "cod_municipio", "cod_pais"};
    struct Caso {
        const char* Nome;
        std::function<void(TDataSet&)> Mudar;
        const char* Esperado;  // street|district|state|city|IBGE|country
    };
    const Caso casos[] = {
        {"known postal code fills six", [](TDataSet& D) { Por(D, "acep", QStringLiteral("13015001")); },
         "RUA BARÃO DE JAGUARA|CENTRO|SP|CAMPINAS|3509502|1058"},
        {"unknown postal code clears six", [](TDataSet& D) { Por(D, "acep", QStringLiteral("99999000")); },
         "|||||"},
        {"state change clears city and IBGE", [](TDataSet& D) { Por(D, "auf", QStringLiteral("CE")); },
         "RUA BARÃO DE JAGUARA|CENTRO|CE|||1058"},
        {"IBGE code of another state sets state and city",
         [](TDataSet& D) { Por(D, "cod_municipio", QStringLiteral("2312908")); },
         "RUA BARÃO DE JAGUARA|CENTRO|CE|SOBRAL|2312908|1058"},
        {"unknown IBGE code clears state and city",
         [](TDataSet& D) { Por(D, "cod_municipio", QStringLiteral("1234567")); },
         "RUA BARÃO DE JAGUARA|CENTRO|||1234567|1058"},
        {"city typed takes its IBGE code", [](TDataSet& D) { Por(D, "acidade", QString::fromUtf8("SÃO PAULO")); },
         "RUA BARÃO DE JAGUARA|CENTRO|SP|SÃO PAULO|3550308|1058"},
        {"city of another state loses the IBGE code", [](TDataSet& D) { Por(D, "acidade", QStringLiteral("SOBRAL")); },
         "RUA BARÃO DE JAGUARA|CENTRO|SP|SOBRAL||1058"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        e.Append();
        Por(e, "acep", QStringLiteral("13015001"));  // Campinas, SP, 3509502
        c.Mudar(e);
        EXPECT_EQ(Endereco(campos), QString::fromUtf8(c.Esperado));
        e.Cancel();
    }
}

TEST_F(TClientesMDTest, AnAddressOutsideItsStateOrCountryIsRefused) {
    MD->FindByKey(-1);
    MD->Insert();
    TClientDataSet& e = MD->Enderecos();
    struct Caso {
        const char* UF;
        const char* Cidade;
        const char* Pais;
        const char* Mensagem;  // empty: posted
    };
    for (const Caso& c :
         {Caso{"SP", "SOBRAL", "1058", "O município não corresponde a UF informada e/ou é inválido. Verifique e "
                                       "tente novamente."},
          Caso{"SP", "", "1058", "O município não corresponde a UF informada e/ou é inválido. Verifique e tente "
                                 "novamente."},
          Caso{"SP", "CAMPINAS", "9999", "País informado inválido. Verifique e tente novamente."},
          Caso{"SP", "CAMPINAS", "1058", ""}}) {
        SCOPED_TRACE(c.Cidade);
        e.Append();
        Por(e, "descricao", QStringLiteral("CASA"));
        Por(e, "auf", QString::fromLatin1(c.UF));
        Por(e, "acidade", QString::fromLatin1(c.Cidade));
        Por(e, "cod_pais", QString::fromLatin1(c.Pais));
        if (*c.Mensagem) {
            try {
                e.Post();
                ADD_FAILURE() << "posted";
            } catch (const uAppCore::EValidationError& erro) {
                EXPECT_EQ(erro.Message(), QString::fromUtf8(c.Mensagem));
            }
            EXPECT_EQ(e.State(), dsInsert);
            e.Cancel();
        } else {
            e.Post();
            EXPECT_EQ(e.RecordCount(), 1);
        }
    }
}

TEST_F(TClientesMDTest, DeletingACustomerRemovesEveryDetailRow) {
    NovoCliente(9, QStringLiteral("CLIENTE COM TUDO"));
    NovoCliente(10, QStringLiteral("VIZINHO"));
    for (int cliente : {9, 10}) {
        for (int i = 0; i < 2; ++i) {
            const fb::ParamValues p{{QStringLiteral("c"), cliente}, {QStringLiteral("i"), cliente * 10 + i}};
            Executar(QStringLiteral("insert into cliente_anexos (id, cliente_id, descricao) values (:i, :c, 'A')"), p);
            Executar(QStringLiteral("insert into cliente_ref_comerciais (id, cliente_id, nome_empresa) "
                                    "values (:i, :c, 'R')"),
                     p);
            Executar(QStringLiteral("insert into clientes_enderecos (id, cliente_id, descricao) values (:i, :c, 'E')"),
                     p);
            Executar(QStringLiteral("insert into cliente_formas_pgto (id, cliente_id, pgto_id) values (:i, :c, '01')"),
                     p);
        }
        Executar(QStringLiteral("insert into cliente_empregador (id, cliente_id) values (:c, :c)"),
                 {{QStringLiteral("c"), cliente}});
    }
    ASSERT_TRUE(MD->FindByKey(9));
    EXPECT_EQ(MD->FormasPgto().RecordCount(), 2);
    MD->Delete();
    MD->ApplyUpdates();
    Sessao->Commit();
    for (const char* tabela : {"cliente_anexos", "cliente_ref_comerciais", "clientes_enderecos",
                               "cliente_formas_pgto", "cliente_empregador"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(Valor(QStringLiteral("select list(distinct cliente_id) from %1").arg(QLatin1String(tabela))),
                  QStringLiteral("10"));
    }
    EXPECT_EQ(Valor(QStringLiteral("select list(acodcliente) from cliente")), QStringLiteral("10"));
}

TEST_F(TClientesMDTest, NewEmployerAndReferenceRowsTakeTheirDefaultsAndChecks) {
    NovoCliente(4, QStringLiteral("PEDRO"));
    ASSERT_TRUE(MD->FindByKey(4));
    TClientDataSet& emp = MD->Empregador();
    emp.Append();
    EXPECT_EQ(Texto(emp, "cliente_id"), QStringLiteral("4"));
    EXPECT_EQ(Texto(emp, "usuario_id"), QStringLiteral("5"));
    EXPECT_EQ(Texto(emp, "nnumero"), QStringLiteral("0"));
    EXPECT_FALSE(emp.FieldByName(QStringLiteral("data_hora_atual")).IsNull());
    Por(emp, "acep", QStringLiteral("13015001"));
    EXPECT_EQ(Texto(emp, "aendereco") + u'|' + Texto(emp, "abairro") + u'|' + Texto(emp, "acidade") + u'|' +
                  Texto(emp, "auf"),
              QString::fromUtf8("RUA BARÃO DE JAGUARA|CENTRO|CAMPINAS|SP"));
    EXPECT_THROW(Por(emp, "acgc", QStringLiteral("11222333000100")), uAppCore::EValidationError);
    MD->ValidacoesDesligadas = true;
    Por(emp, "acgc", QStringLiteral("11222333000100"));
    MD->ValidacoesDesligadas = false;
    Por(emp, "acep", QStringLiteral("99999000"));
    EXPECT_EQ(Texto(emp, "aendereco") + Texto(emp, "abairro") + Texto(emp, "acidade") + Texto(emp, "auf"), QString());
    emp.Post();

    TClientDataSet& ref = MD->RefComerciais();
    ref.Append();
    EXPECT_EQ(Texto(ref, "cliente_id") + u'|' + Texto(ref, "usuario_id"), QStringLiteral("4|5"));
    EXPECT_EQ(Texto(ref, "limite_credito") + u'|' + Texto(ref, "vr_maior_compra"), QStringLiteral("0|0"));
    EXPECT_THROW(Por(ref, "vr_maior_compra", -1), uAppCore::EValidationError);
    Por(ref, "nome_empresa", QStringLiteral("LOJA X"));
    ref.Post();
    MD->Post();
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select id, cliente_id, acgc from cliente_empregador")),
              QStringLiteral("1:4:11222333000100"));
    EXPECT_EQ(Linhas(QStringLiteral("select id, cliente_id, nome_empresa, limite_credito from cliente_ref_comerciais")),
              QStringLiteral("1:4:LOJA X:0"));
}
