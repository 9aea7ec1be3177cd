// Writes the houses of the town from the town model, and the house of every
// landmark:
//
//   talv-town-houses --houses <houses.tsv> --landmarks <landmarks.tsv>
//                    --landmark-houses <landmark-houses.tsv> <model file>...
//
// The two tables are committed beside the data they come from
// (data/town/houses.tsv, data/landmarks/landmark-houses.tsv); the build target
// town_houses writes them again, and a test checks that the committed files
// are what this program writes.

#include "BmpFile.h"
#include "HousePlots.h"
#include "LandmarkHouses.h"

#include "base/AppError.h"
#include "base/HouseTable.h"
#include "base/TownModel.h"
#include "base/TsvTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QString housesPath, landmarksPath, landmarkHousesPath;
    QStringList modelFiles;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--houses") && i + 1 < args.size())
            housesPath = args[++i];
        else if (args[i] == QLatin1String("--landmarks") && i + 1 < args.size())
            landmarksPath = args[++i];
        else if (args[i] == QLatin1String("--landmark-houses") && i + 1 < args.size())
            landmarkHousesPath = args[++i];
        else
            modelFiles << args[i];
    }
    if (housesPath.isEmpty() || landmarksPath.isEmpty() || landmarkHousesPath.isEmpty() || modelFiles.isEmpty()) {
        std::fprintf(stderr, "usage: talv-town-houses --houses <houses.tsv> --landmarks <landmarks.tsv> "
                             "--landmark-houses <landmark-houses.tsv> <model file>...\n");
        return 2;
    }
    try {
        const TownModel model = readTownModel(modelFiles);
        const QByteArray houses = houseTableText(divideIntoPlots(model));
        // The landmarks are placed among the houses as the program reads them.
        const HouseTable table = HouseTable::fromTsv(houses);
        writeFile(housesPath, houses);
        writeFile(landmarkHousesPath, landmarkHousesText(readTsvFile(landmarksPath), table));
    } catch (const AppError& error) {
        std::fprintf(stderr, "talv-town-houses: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
