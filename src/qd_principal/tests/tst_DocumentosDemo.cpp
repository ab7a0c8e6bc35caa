// The demo's own documents pass the program's own checks: the XML files under
// db/demo and the XML its notes keep name the demo company and its suppliers
// with the state registration of their registry, valid by the state's check
// digit, and each barcode is a valid EAN; in a note the company issued, the
// barcode of a product it registers is the registry's.
#include "EstacaoDemo.h"

#include <QdTesting.h>
#include <Variants.h>
#include <uAppCoreValidadores.h>
#include <uXmlGuardado.h>

#include <QDir>
#include <QDirIterator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace tst_DocumentosDemo_impl {

// A party of a document: emitter or recipient.
struct TParte {
    QString CNPJ, IE, UF;
};
struct TItem {
    QString Codigo, EAN;
};
struct TDocumento {
    QString Nome;
    QString UF;  // the state of the document's cUF: a CF-e's emitter has no address state
    TParte Emitente, Destinatario;
    QList<TItem> Itens;
};

// The parties and the items, read with no schema: only what the checks use.
TDocumento Ler(const QString& Nome, const QString& Xml) {
    TDocumento d;
    d.Nome = Nome;
    QXmlStreamReader r(Xml);
    TParte* parte = nullptr;
    QStringList caminho;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString e = r.name().toString();
            caminho << e;
            if (e == u"emit") parte = &d.Emitente;
            if (e == u"dest") parte = &d.Destinatario;
            if (e == u"det") d.Itens.append(TItem{});
            continue;
        }
        if (r.isEndElement()) {
            const QString e = caminho.takeLast();
            if (e == u"emit" || e == u"dest") parte = nullptr;
            continue;
        }
        if (!r.isCharacters() || caminho.isEmpty()) continue;
        const QString e = caminho.last(), texto = r.text().toString().trimmed();
        const QString pai = caminho.size() > 1 ? caminho[caminho.size() - 2] : QString();
        if (e == u"cUF" && pai == u"ide") d.UF = TUFs::SiglaPorCodigoIBGE(texto.toInt());
        if (parte && e == u"CNPJ" && (pai == u"emit" || pai == u"dest")) parte->CNPJ = texto;
        if (parte && e == u"IE" && (pai == u"emit" || pai == u"dest")) parte->IE = texto;
        if (parte && e == u"UF" && pai.startsWith(u"ender")) parte->UF = texto;
        if (!d.Itens.isEmpty() && pai == u"prod" && e == u"cProd") d.Itens.last().Codigo = texto;
        if (!d.Itens.isEmpty() && pai == u"prod" && e == u"cEAN") d.Itens.last().EAN = texto;
    }
    EXPECT_FALSE(r.hasError()) << Nome.toStdString() << ": " << r.errorString().toStdString();
    return d;
}

class TArquivosDaDemoTest : public TEstacaoDemo {
protected:
    // Every XML the demo ships: its files and what its notes keep.
    QList<TDocumento> Documentos() {
        QList<TDocumento> documentos;
        QDirIterator arquivos(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo"),
                              {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        while (arquivos.hasNext()) {
            const QString arquivo = arquivos.next();
            documentos << Ler(QDir(qEnvironmentVariable("QD_SOURCE_DIR")).relativeFilePath(arquivo),
                              QString::fromUtf8(QdTeste::LerArquivo(arquivo)));
        }
        for (const fb::Row& nota :
             Consultar(QStringLiteral("select acodempresa, id, ") + XmlGuardado::Colunas() + QStringLiteral(" from notas "
                                      "where nfe_xml is not null or nfe_xml_z is not null")))
            documentos << Ler(QStringLiteral("nota %1 da empresa %2").arg(VarToStr(nota[1]), VarToStr(nota[0])),
                              XmlGuardado::Ler(nota[2], nota[3], nota[4], VarToStr(nota[1])));
        return documentos;
    }
    // The company whose CNPJ this is, or empty.
    QString Empresa(const QString& CNPJ) {
        return Linhas(QStringLiteral("select acodemp from cademp where acgc = :cnpj"),
                      {{QStringLiteral("cnpj"), CNPJ}});
    }
    // The registry's state registration of the party: a company of the demo,
    // or a supplier of the company the document belongs to; empty when the
    // demo registers neither (the files of unknown suppliers).
    QString IECadastrada(const QString& CNPJ, const QString& EmpresaDoDocumento) {
        if (CNPJ.isEmpty()) return {};
        const QString empresa =
            Linhas(QStringLiteral("select acgf from cademp where acgc = :cnpj"), {{QStringLiteral("cnpj"), CNPJ}});
        if (!empresa.isEmpty()) return empresa;
        return Linhas(
            QStringLiteral("select first 1 acgf from fornecedor where acgc = :cnpj and acodempresa = :empresa"),
            {{QStringLiteral("cnpj"), CNPJ}, {QStringLiteral("empresa"), EmpresaDoDocumento}});
    }
};

}  // namespace tst_DocumentosDemo_impl

using namespace tst_DocumentosDemo_impl;

TEST_F(TArquivosDaDemoTest, TheDemoCompanyAndSuppliersHaveValidStateRegistrations) {
    for (const fb::Row& r : Consultar(QStringLiteral("select acodemp, acgf, auf from cademp")))
        EXPECT_TRUE(TValidador::ValidarIE(VarToStr(r[1]).trimmed(), VarToStr(r[2]).trimmed()))
            << "empresa " << VarToStr(r[0]).toStdString() << ": " << VarToStr(r[1]).toStdString();
    for (const fb::Row& r : Consultar(QStringLiteral("select f.acodempresa, f.acodfornecedor, f.acgf, f.auf from "
                                                     "fornecedor f join cademp e on e.acodemp = f.acodempresa")))
        EXPECT_TRUE(TValidador::ValidarIE(VarToStr(r[2]).trimmed(), VarToStr(r[3]).trimmed()))
            << "fornecedor " << VarToStr(r[1]).toStdString() << " da empresa " << VarToStr(r[0]).toStdString() << ": "
            << VarToStr(r[2]).toStdString();
}

TEST_F(TArquivosDaDemoTest, TheDemosDocumentsCarryTheRegistrysStateRegistrationsAndBarcodes) {
    const QList<TDocumento> documentos = Documentos();
    ASSERT_GE(documentos.size(), 10);
    int partes = 0, barras = 0, doCadastro = 0;
    for (const TDocumento& d : documentos) {
        SCOPED_TRACE(d.Nome.toStdString());
        // The company a document belongs to: the one it was issued by or to.
        QString empresa = Empresa(d.Emitente.CNPJ);
        const bool daEmpresa = !empresa.isEmpty();
        if (empresa.isEmpty()) empresa = Empresa(d.Destinatario.CNPJ);
        for (const TParte* p : {&d.Emitente, &d.Destinatario}) {
            const QString cadastrada = IECadastrada(p->CNPJ, empresa);
            if (cadastrada.isEmpty()) continue;
            ++partes;
            EXPECT_EQ(p->IE, cadastrada) << "CNPJ " << p->CNPJ.toStdString();
            EXPECT_TRUE(TValidador::ValidarIE(p->IE, p->UF.isEmpty() ? d.UF : p->UF))
                << "CNPJ " << p->CNPJ.toStdString() << ", IE " << p->IE.toStdString();
        }
        for (const TItem& i : d.Itens) {
            if (i.EAN.isEmpty() || i.EAN == u"SEM GTIN") continue;
            ++barras;
            EXPECT_TRUE(TValidador::ValidarEAN(i.EAN))
                << "produto " << i.Codigo.toStdString() << ", EAN " << i.EAN.toStdString();
            if (!daEmpresa) continue;
            const QList<fb::Row> produto =
                Consultar(QStringLiteral("select acodbarras from produtos where acodempresa = :empresa and "
                                         "acodproduto = :codigo"),
                          {{QStringLiteral("empresa"), empresa}, {QStringLiteral("codigo"), i.Codigo}});
            if (produto.isEmpty()) continue;
            ++doCadastro;
            EXPECT_EQ(VarToStr(produto[0][0]).trimmed(), i.EAN) << "produto " << i.Codigo.toStdString();
        }
    }
    // The company and DISPAFER in their files, and the barcodes of the receipts.
    EXPECT_GE(partes, 10);
    EXPECT_GE(barras, 4);
    EXPECT_GE(doCadastro, 2);
}

// From 2026 a normal-regime company's note carries the IBS/CBS group on every
// item, from its note type's codes: every note type of the demo has a CST and
// a classification the demo's own tables know, and every company the 2026
// test rates of LC 214/2025, art. 343 (0,1 % of IBS for the state, 0,9 % of
// CBS) in its settings row, so no note of the demo is refused or computed at 0 %.
TEST_F(TArquivosDaDemoTest, EveryNoteTypeAndCompanyCarriesTheReformsCodesAndRates) {
    const QList<fb::Row> tipos = Consultar(QStringLiteral(
        "select t.id, t.adescricao, c.codigo, k.codigo from tipos_nota t left join tbl_cst_ibs_cbs c on (c.codigo = "
        "t.cst_ibs_cbs) left join class_trib_ibs_cbs k on (k.codigo = t.class_trib_ibs_cbs) order by t.id"));
    ASSERT_GE(tipos.size(), 10);
    for (const fb::Row& r : tipos) {
        SCOPED_TRACE(VarToStr(r[0]).toStdString() + " " + VarToStr(r[1]).toStdString());
        EXPECT_EQ(VarToStr(r[2]).trimmed(), QStringLiteral("000"));
        EXPECT_EQ(VarToStr(r[3]).trimmed(), QStringLiteral("000001"));
    }
    const QList<fb::Row> empresas = Consultar(QStringLiteral(
        "select e.acodemp, p.aliq_base_ibs_uf, p.aliq_base_ibs_mun, p.aliq_base_cbs from cademp e join tabparam "
        "p on (p.acodempresa = e.acodemp) order by e.acodemp"));
    ASSERT_FALSE(empresas.isEmpty());
    for (const fb::Row& r : empresas) {
        SCOPED_TRACE(VarToStr(r[0]).toStdString());
        EXPECT_DOUBLE_EQ(r[1].toDouble(), 0.1);
        EXPECT_DOUBLE_EQ(r[2].toDouble(), 0);
        EXPECT_DOUBLE_EQ(r[3].toDouble(), 0.9);
    }
}
