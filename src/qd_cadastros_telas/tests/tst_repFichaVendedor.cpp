/*
 * Prints the sheet of a seller and of a broker to PDF and checks which captions and values appear
 * in the text and which do not. The fixture inserts both people, with opposite values for kind,
 * person type and inactive mark. Texto takes a code through Ficha, exports the prepared pages and
 * returns the text read back from the PDF. The single test runs both codes through that path
 * against lists of expected and forbidden texts.
 */
#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repFichaVendedor.h>

#include <QDir>

#include <gtest/gtest.h>

namespace tst_repFichaVendedor_impl {

class TqrFichaVendedorTest : public TBancoRelatorios {
protected:
    TqrFichaVendedorTest() {
        // Seller 7 is an active person with nearly every field filled; 8 is an inactive company of
        // kind 'C' with a broker code and no address, so between them they take both sides of each
        // coded field.
        const char* const linhas[] = {
            "insert into vendedores (acodvendedor, anome, aapelido, atipo_vendedor, atipo, acpf, arg, aendereco, "
            "nnumero, abairro, acidade, auf, acep, afone, acontato, data_nasc, ncomissao, conta_id, aemail, asite, "
            "observacoes, inativo, acodempresa) values (7, 'MARIA DA PENHA LIMA', 'MARIA', 'V', 'F', '52998224725', "
            "'2002001', 'RUA DAS FLORES', 55, 'CENTRO', 'FORTALEZA', 'CE', '60165121', '8533334444', 'JOANA', "
            "'1985-03-09', 5, 12, 'maria@example.com.br', 'www.example.com.br', 'ATENDE SO NO BAIRRO', 'F', '1')",
            "insert into vendedores (acodvendedor, anome, atipo_vendedor, atipo, acgc, acgf, acodcorretor, "
            "ncomissao, inativo, acodempresa) values (8, 'CORRETORA NORTE LTDA', 'C', 'J', '11222333000181', "
            "'0601234567', 3, 12, 'T', '1')",
        };
        for (const char* l : linhas) Executar(QString::fromLatin1(l));
    }
    // Codigo has to be set before Prepare. The report stays in the fixture, so it outlives the
    // prepared pages that the caller receives.
    TQRPreparedReport Ficha(int Codigo) {
        FRelatorio = std::make_unique<TqrFichaVendedor>();
        FRelatorio->SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        FRelatorio->SetTitulo(QStringLiteral("FICHA DO VENDEDOR / CORRETOR"));
        FRelatorio->Codigo = Codigo;
        return FRelatorio->Prepare();
    }
    // With QD_FOTOS set, the PDF and a PNG go to that folder, where they can be looked at after
    // the run; otherwise only the PDF is written, in the fixture's temporary folder. Nome must
    // differ between calls, or the later sheet overwrites the earlier one.
    QString Texto(int Codigo, const QString& Nome) {
        const QString fotos = qEnvironmentVariable("QD_FOTOS");
        const QString pdf = QDir(fotos.isEmpty() ? FPasta.Caminho() : fotos).filePath(Nome + QStringLiteral(".pdf"));
        const TQRPreparedReport p = Ficha(Codigo);
        p.ExportToPdf(pdf);
        if (!fotos.isEmpty()) p.ExportToPng(QDir(fotos).filePath(Nome + QStringLiteral(".png")), 0, 96);
        return QdTeste::TextoDoPdf(pdf);
    }
    std::unique_ptr<TqrFichaVendedor> FRelatorio;
    QdTeste::TPastaTemporaria FPasta;
};

}  // namespace tst_repFichaVendedor_impl

using namespace tst_repFichaVendedor_impl;

// Each registration field under its caption, the codes written out: the
// kind of seller and of person, the commission as a whole percentage, the
// inactive mark only on an inactive one.
TEST_F(TqrFichaVendedorTest, PrintsEveryFieldWithTheCodesWrittenOut) {
    // The title itself contains both VENDEDOR and CORRETOR, so the kind is checked together with
    // its caption: a bare "CORRETOR" among the absent texts would fail on every sheet. Commission
    // 5 prints as 05% and 12 as 12%, both padded to two digits like the codes 07 and 08.
    const struct {
        int Codigo;
        std::vector<const char*> Presentes, Ausentes;
    } casos[] = {
        {7,
         {"FICHA DO VENDEDOR / CORRETOR", "DADOS CADASTRAIS DO VENDEDOR / CORRETOR", "CODIGO: 07",
          "NOME: MARIA DA PENHA LIMA", "APELIDO: MARIA", "TIPO: VENDEDOR", "TIPO DE PESSOA: FISICA",
          "ENDEREÇO: RUA DAS FLORES, 55", "BAIRRO: CENTRO", "CIDADE: FORTALEZA", "UF: CE", "CEP: 60165-121",
          "FONE: 8533334444", "CONTATO: JOANA", "DATA DE NASCIMENTO: 09/03/1985", "COMISSAO: 05%", "CONTA: 12",
          "CPF: 529.982.247-25", "RG: 2002001", "E-MAIL: maria@example.com.br",
          "ENDEREÇO NA WEB: www.example.com.br", "OBSERVAÇÕES: ATENDE SO NO BAIRRO"},
         {"VENDEDOR INATIVO", "TIPO: CORRETOR", "JURIDICA"}},
        {8,
         {"CODIGO: 08", "TIPO: CORRETOR", "TIPO DE PESSOA: JURIDICA", "CNPJ: 11.222.333/0001-81", "CGF: 0601234567",
          "COD CORRETOR: 3", "COMISSAO: 12%", "VENDEDOR INATIVO"},
         {"FISICA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        // One space between caption and value, whatever the layout's gap.
        const QString t = Texto(c.Codigo, QStringLiteral("ficha_vendedor_%1").arg(c.Codigo)).simplified();
        // The expected texts hold accents such as the Ç of ENDEREÇO, so they are read as UTF-8; as
        // Latin-1 they would never match.
        for (const char* e : c.Presentes) EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << " in " << t.toStdString();
        for (const char* e : c.Ausentes) EXPECT_FALSE(t.contains(QString::fromUtf8(e))) << e;
    }
}
